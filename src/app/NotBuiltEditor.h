#pragma once
// Stands in for the level editor until it is built: no card is selected.

#include "engine/util/NotBuilt.h"
#include "table/EditorSelection.h"

namespace game {

class NotBuiltEditor : public eng::NotBuilt, public EditorSelection {
 public:
  NotBuiltEditor() : NotBuilt("level editor") {}
  bool Selected(const Card&) const override { return false; }
  void Deselect(Card&) override {}
};

}  // namespace game
