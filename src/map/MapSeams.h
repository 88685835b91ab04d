#pragma once
// Everything the map reaches outside itself, handed to it by the scene that
// builds it: the story's steps, the rewarded-video service and the
// achievements panel. Every pointer is set: a part not built yet stands
// behind its interface as a named stand-in.

namespace game {

class AchievementPanel;
class RewardedAds;
class StoryScript;

struct MapSeams {
  StoryScript* story = nullptr;
  RewardedAds* ads = nullptr;
  AchievementPanel* achievements = nullptr;
};

}  // namespace game
