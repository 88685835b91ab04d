#pragma once
// The story script: every dialog step and map pick-up in the order the map
// tests them, and which one is due for a profile.

#include <string>
#include <vector>

#include "story/MapDialogInfo.h"

namespace game {

struct PlayerSaveData;

struct StoryStep {
  // The active level the step waits for; 0: the first visit, whatever the level.
  int Level = 0;
  std::string Tag;
  std::vector<MapDialogInfo> Entries;
};

// An ingredient that flies into the book without words at a level.
struct MapPickUp {
  int Level = 0;
  std::string Ingredient;
  // The key remembered in the profile's dialog list.
  std::string Key;
};

// What the script does next for a profile; at most one of the three.
struct DueStory {
  const StoryStep* Step = nullptr;
  const MapPickUp* PickUp = nullptr;
  // The last step is done and the ending has not been shown yet.
  bool Ending = false;
};

class StorySteps {
 public:
  // The level the story completes at: the one after the last level.
  static constexpr int kEndLevel = 101;
  static constexpr const char* kLastTag = "dialog107";
  static constexpr const char* kEndingScene = "ending";

  static const std::vector<StoryStep>& Steps();
  static const std::vector<MapPickUp>& PickUps();
  static DueStory NextDue(const PlayerSaveData& save);
  // The achievement a rare ingredient counts towards; "" for the others.
  static std::string RareIngredientAchievement(const std::string& item);
  // The picture (and name key) of a character number; "" when there is none.
  static std::string CharNumberToText(int number);
  // The sound a character speaks with; "" for the silent ones.
  static std::string CharSound(int number);
};

}  // namespace game
