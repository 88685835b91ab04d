#pragma once
// Where the map's story script asks whether a story step is due: the story's
// dialogs and map pick-ups plug in here.

namespace game {

class StoryScript {
 public:
  virtual ~StoryScript() = default;
  // Starts the first story step that is due for the active profile; false
  // when none is (the script then gives the book hint or reports idle).
  virtual bool StartDueStep() = 0;
};

}  // namespace game
