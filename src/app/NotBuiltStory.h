#pragma once
// Stands in for the story's dialogs and map pick-ups until they are built:
// no story step is ever due, so the map gives the book hint and goes idle.

#include "engine/util/NotBuilt.h"
#include "map/StoryScript.h"

namespace game {

class NotBuiltStory : public eng::NotBuilt, public StoryScript {
 public:
  NotBuiltStory() : NotBuilt("story") {}
  bool StartDueStep() override { return false; }
};

}  // namespace game
