#pragma once
// The boosters as the table sees them: whether one is being aimed, whether
// it would act on a card, the offer of the undo booster after the player's
// first mistake; the list of cards the active booster (or a tool in hand)
// acts on; the booster bar and the new-booster and try-booster dialogs a
// found booster card leads to; and the sword's use.

#include <vector>

#include "engine/core/Object.h"
#include "table/BoosterType.h"

namespace game {

class Card;

class TableBoosters {
 public:
  virtual ~TableBoosters() = default;
  virtual bool Active() const = 0;
  virtual bool IsTarget(const Card& card) const = 0;
  virtual void OfferUndoAfterFirstMistake() = 0;
  // The booster target list, in the order the booster acts on it.
  virtual std::vector<eng::Ref<Card>>& Targets() = 0;
  // How many boosters the player has unlocked.
  virtual int UnlockedCount() const = 0;
  // Booster bar: bring a booster's slot to a place (1 is the first); unlock it with its burst.
  virtual void BringToPlace(BoosterType booster, int place) = 0;
  virtual void UnlockSlot(BoosterType booster) = 0;
  // The new-booster dialog for a found card; it ends in Card::MoveWildCardToPowerUp.
  virtual void ShowNewBoosterDialog(Card& card) = 0;
  // The try-booster dialog, its hint arrow moved by `arrowOffset`.
  virtual void ShowTryBoosterDialog(BoosterType booster, int arrowOffset) = 0;
  // The sword has cut its card: one sword fewer, and the booster bar closes.
  virtual void SwordUsed() = 0;
};

}  // namespace game
