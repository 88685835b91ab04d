#pragma once
// Stands in for the boosters until they are built: none is ever active and
// no undo booster is offered.

#include "engine/util/NotBuilt.h"
#include "table/TableBoosters.h"

namespace game {

class NotBuiltBoosters : public eng::NotBuilt, public TableBoosters {
 public:
  NotBuiltBoosters() : NotBuilt("boosters") {}
  bool Active() const override { return false; }
  bool IsTarget(const Card&) const override { return false; }
  void OfferUndoAfterFirstMistake() override { Say("the undo offer after the first mistake"); }
};

}  // namespace game
