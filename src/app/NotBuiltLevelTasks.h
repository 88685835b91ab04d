#pragma once
// Stands in for the level objectives until they are built: a level has none,
// so clearing the table completes it.

#include "engine/util/NotBuilt.h"
#include "play/LevelTasks.h"

namespace game {

class NotBuiltLevelTasks : public eng::NotBuilt, public LevelTasks {
 public:
  NotBuiltLevelTasks() : NotBuilt("level objectives") {}
  void Create() override { Say("the level has none"); }
  void Check() override {}
  bool AllCompleted() const override { return true; }
  bool NeedWait() const override { return false; }
  void CompleteAll() override { Say("completing all"); }
};

}  // namespace game
