#pragma once
// Which table cards the player can play now: the rule behind the marks on
// playable cards, the keyboard's focus and the scripts' "playable" card.

#include <vector>

namespace game {

class Card;
class CardBoard;

class PlayableCards {
 public:
  // Face up, uncovered, not held by its obstacle, and one up or down from a waste pile's top.
  static bool Fits(const CardBoard& board, const Card& card);
  // A table card a click plays (it fits) or sets off (a coin, a bomb, a rocket, a joker or booster card).
  static bool CanPlayNow(const CardBoard& board, const Card& card);
  // Every card that can be played now, from left to right (top to bottom where they line up).
  static std::vector<Card*> OnTable(const CardBoard& board);
};

}  // namespace game
