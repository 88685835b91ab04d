#pragma once
// The configuration of a level: star thresholds, objectives and the card
// count of each round ever saved. Written as "Levels/NNN.cfg".

#include <string>
#include <vector>

#include "engine/data/Records.h"

namespace game {

// One round's entry: ordinary cards on its table when last saved, and its key ("7", "7b").
struct CardBoardInfo {
  int32_t Cards = 0;
  std::string Level;
  ENG_RECORD(CardBoardInfo, Cards, Level);
};

// A level's objectives; a value above 0, or true, switches one on.
struct CardBoardTasks {
  int32_t AlterningColorsInaRow = 0;
  int32_t BlackCardsInaRow = 0;
  int32_t CardsInARow = 0;
  int32_t CardsInARowAscending = 0;
  int32_t CardsInARowDescending = 0;
  bool ClearAllCards = true;
  int32_t ClubsInaRow = 0;
  int32_t DiamondsInaRow = 0;
  int32_t FacedCardsInaRow = 0;
  int32_t HeartsInaRow = 0;
  int32_t MinScore = 0;
  int32_t NoClubsInaRow = 0;
  int32_t NoDiamondsInaRow = 0;
  bool NoErrors = false;
  int32_t NoFacedCardsInaRow = 0;
  int32_t NoHeartsInaRow = 0;
  int32_t NoSpadesInaRow = 0;
  int32_t RedCardsInaRow = 0;
  int32_t SpadesInaRow = 0;
  ENG_RECORD(CardBoardTasks, AlterningColorsInaRow, BlackCardsInaRow, CardsInARow, CardsInARowAscending,
             CardsInARowDescending, ClearAllCards, ClubsInaRow, DiamondsInaRow, FacedCardsInaRow, HeartsInaRow,
             MinScore, NoClubsInaRow, NoDiamondsInaRow, NoErrors, NoFacedCardsInaRow, NoHeartsInaRow, NoSpadesInaRow,
             RedCardsInaRow, SpadesInaRow);
};

struct CardBoardConfig {
  bool CanCalculateScore = true;
  int32_t Level = -1;
  std::vector<CardBoardInfo> Levels;
  int32_t Score1Star = 0;
  int32_t Score2Star = 0;
  int32_t Score3Star = 0;
  CardBoardTasks Tasks;
  int32_t TotalCards = 0;
  ENG_RECORD(CardBoardConfig, CanCalculateScore, Level, Levels, Score1Star, Score2Star, Score3Star, Tasks, TotalCards);

  // The entry whose key is `_LevelName`, appended (with 0 cards) when there is none.
  CardBoardInfo& GetLevel(const std::string& _LevelName);
  // The editor's star thresholds for `TotalCards`: 100, 120 and 135 points a card.
  void CalculateStarsScore();
};

}  // namespace game
