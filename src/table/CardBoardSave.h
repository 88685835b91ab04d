#pragma once
// The layout of one round: the table background and the table cards in the
// order they are dealt. Also the form of an editor preset, and of the table
// captured for saving (then with the stock and the waste pile).

#include <vector>

#include "engine/data/Records.h"
#include "table/CardSave.h"

namespace game {

class Card;
class CardBoard;

struct CardBoardSave {
  int32_t Background = -1;
  std::vector<CardSave> Deck;
  std::vector<CardSave> DeckVirado;
  std::vector<CardSave> Mesa;
  ENG_RECORD(CardBoardSave, Background, Mesa);

  // Builds the round's table on `board` (and, with ResetDeck, a fresh 25-card stock).
  void FinishLoading(CardBoard& board, bool ResetDeck) const;
  // Editor: places the selection's cards on this preset's positions and angles.
  bool FinishLoadingPreset(CardBoard& board, std::vector<Card*>& selection) const;
  // Restores the player's saved power-up row on `board`.
  static void RecreatePlayerPowerUps(CardBoard& board);
  // Fills this layout from the table: stock, table and waste cards with their current poses.
  void GetSaveData(const CardBoard& board);
  // Fills this layout from the given cards (the editor's selection), in order.
  void GetPresetData(const std::vector<Card*>& selection);
};

}  // namespace game
