#pragma once
// The layout of one round: the table background and the table cards in the
// order they are dealt. Also the form of an editor preset, and of the table
// captured for saving (then with the stock and the waste pile).

#include <string>
#include <vector>

#include <string>

#include "engine/base/Math.h"
#include "engine/data/Records.h"
#include "table/CardSave.h"

namespace game {

class Card;
class CardBoard;

struct CardBoardSave {
  // The most table cards a round may hold. Designed tables hold 20 to 52
  // cards; every table card is checked on every fixed step, so a file with
  // thousands would stall each frame (10,000 cards took 56 ms a frame), and
  // 300 is still far more than fits the view at a readable size.
  static constexpr size_t kMaxTableCards = 300;
  // Positions beyond this are refused: designed tables lie within about
  // +-700 x +-400, and found-item keys truncate positions to integers.
  static constexpr float kMaxCoordinate = 10000;

  int32_t Background = -1;
  std::vector<CardSave> Deck;
  std::vector<CardSave> DeckVirado;
  std::vector<CardSave> Mesa;
  ENG_RECORD(CardBoardSave, Background, Mesa);

  // The key a found item is known by: level_x_y_Kind, x and y truncated toward zero.
  static std::string FoundItemKey(int level, eng::Vec3 position, CardType kind);

  // Why this layout cannot be dealt, or "" when it can: too many table cards,
  // or a card whose kind, suit, number, position or angle is out of range.
  std::string Problem() const;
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
