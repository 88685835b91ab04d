#pragma once
// Stands in for the list of the maker's other games until it is built.

#include "engine/util/NotBuilt.h"
#include "ui/MoreGames.h"

namespace game {

class NotBuiltMoreGames : public eng::NotBuilt, public MoreGames {
 public:
  NotBuiltMoreGames() : NotBuilt("more games") {}
  void Show() override { Say("the list"); }
};

}  // namespace game
