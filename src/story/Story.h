#pragma once
// The story itself behind the map's story seam: each fixed step the map asks
// it whether a step is due; it starts the dialog step or the pick-up that
// is, or the ending once the last step is done.

#include "map/StoryScript.h"

namespace game {

class TableAchievements;

class Story : public StoryScript {
 public:
  // Rare ingredients that reach the book count towards these achievements.
  TableAchievements* achievements = nullptr;

  bool StartDueStep() override;
};

}  // namespace game
