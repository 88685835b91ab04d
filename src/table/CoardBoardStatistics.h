#pragma once
// The running statistics of the level being played: combo, mistakes, score,
// the runs of plays the objectives test, the fire and water balance, and the
// special cards present (for the tutorial hints). Kept across a level's rounds.

#include <vector>

#include "engine/core/Object.h"

namespace game {

class Card;

class CoardBoardStatistics {
 public:
  int CardsCombo() const { return _cardsCombo; }
  // Stores the combo and raises MaxCombo to it.
  void SetCardsCombo(int value);

  // Records a play from the table and advances every run.
  void SetLastCard(Card* _card);

  int AlterningColorsInaRow = 0;
  int BlackCardsInaRow = 0;
  int CardsInARow = 0;
  int CardsInARowAscending = 0;
  int CardsInARowDescending = 0;
  int ClubsInaRow = 0;
  int DiamondsInaRow = 0;
  int FacedCardsInaRow = 0;
  float FirePower = 0;
  int HeartsInaRow = 0;
  eng::Ref<Card> LastCard;
  bool LevelCompleted = false;
  int MaxCombo = 0;
  int Mistakes = 0;
  int NoClubsInaRow = 0;
  int NoDiamondsInaRow = 0;
  int NoFacedCardsInaRow = 0;
  int NoHeartsInaRow = 0;
  bool NoMistakes = false;
  int NoSpadesInaRow = 0;
  int PlusCardsAnimating = 0;
  int RedCardsInaRow = 0;
  int Score = 0;
  int SpadesInaRow = 0;
  eng::Ref<Card> TemCardBomb;
  std::vector<eng::Ref<Card>> TemCardKeyLock;
  eng::Ref<Card> TemCardRocket;
  std::vector<eng::Ref<Card>> TemHammerRock;
  std::vector<eng::Ref<Card>> TemVine;
  std::vector<eng::Ref<Card>> TemWaterFire;
  int TotalStars = 0;
  float WaterCards = 0;

 private:
  int _cardsCombo = 0;
};

}  // namespace game
