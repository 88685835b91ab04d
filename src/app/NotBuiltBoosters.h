#pragma once
// Stands in for the boosters until they are built: none is ever active, no
// undo booster is offered, none is unlocked; it keeps the target list the
// key and hammer fill, and a found booster card flies on at once, as if its
// dialog had been closed, so a table with one can still be cleared.

#include <string>
#include <vector>

#include "engine/util/NotBuilt.h"
#include "table/Card.h"
#include "table/TableBoosters.h"

namespace game {

class NotBuiltBoosters : public eng::NotBuilt, public TableBoosters {
 public:
  NotBuiltBoosters() : NotBuilt("boosters") {}
  bool Active() const override { return false; }
  bool IsTarget(const Card&) const override { return false; }
  void OfferUndoAfterFirstMistake() override { Say("the undo offer after the first mistake"); }
  std::vector<eng::Ref<Card>>& Targets() override { return targets_; }
  int UnlockedCount() const override { return 0; }
  void BringToPlace(BoosterType booster, int place) override {
    Say("booster " + Name(booster) + " to place " + std::to_string(place));
  }
  void UnlockSlot(BoosterType booster) override { Say("booster " + Name(booster) + " unlocked"); }
  void ShowNewBoosterDialog(Card& card) override {
    Say("the new-booster dialog");
    card.MoveWildCardToPowerUp(false);
  }
  void ShowTryBoosterDialog(BoosterType booster, int) override { Say("the try-booster dialog of " + Name(booster)); }
  void SwordUsed() override { Say("a sword used"); }

 private:
  static std::string Name(BoosterType booster) { return std::to_string(static_cast<int>(booster)); }
  std::vector<eng::Ref<Card>> targets_;
};

}  // namespace game
