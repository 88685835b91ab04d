#pragma once
// Everything the level controller reaches outside itself, handed to it by
// the scene that builds it. Every pointer is set: a part of the game that is
// not built yet stands behind its interface as a named stand-in.

namespace eng {
class Analytics;
}

namespace game {

class FoundItemDisplay;
class InputBlock;
class LevelAchievements;
class LevelRequest;
class LevelTasks;
class RatePrompt;
class RewardedAds;
class TablePlayer;

struct LevelSeams {
  LevelRequest* request = nullptr;
  // The task board of the level scene; the scene sets it.
  LevelTasks* tasks = nullptr;
  LevelAchievements* achievements = nullptr;
  RatePrompt* rate = nullptr;
  // The rewarded videos the booster shop offers.
  RewardedAds* ads = nullptr;
  FoundItemDisplay* foundItems = nullptr;
  // The player's found items, shared with the table.
  TablePlayer* player = nullptr;
  InputBlock* block = nullptr;
  // Null: no events are sent.
  eng::Analytics* analytics = nullptr;
};

}  // namespace game
