#pragma once
// The boosters as the table sees them: whether one is being aimed, whether
// it would act on a card, and the offer of the undo booster after the
// player's first mistake.

namespace game {

class Card;

class TableBoosters {
 public:
  virtual ~TableBoosters() = default;
  virtual bool Active() const = 0;
  virtual bool IsTarget(const Card& card) const = 0;
  virtual void OfferUndoAfterFirstMistake() = 0;
};

}  // namespace game
