#pragma once
// The level controller's calls into the parts of level play that come
// later: the objectives, the achievements, the rating prompt and the
// found-item display. Each hook starts with the smallest behaviour the level
// needs on its own (no objectives, nothing counted, nothing shown); the part
// that owns the real thing replaces it when it starts.

#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace eng {
class Engine;
}

namespace game {

struct LevelHooks {
  // BoardTasks: create the level's objectives, evaluate them, all done,
  // one completed less than 3 s ago, and mark every one completed.
  std::function<void()> CreateTasks;
  std::function<void()> CheckTasks;
  std::function<bool()> TasksAllCompleted;
  std::function<bool()> TasksNeedWait;
  std::function<void()> CompleteAllTasks;
  // Achievements.LevelsInaRow + 1, and the achievement tied to a found item.
  std::function<void()> AddLevelInaRow;
  std::function<void(const std::string& item)> ItemFound;
  // RateControl.LogEvent.
  std::function<void()> RateLogEvent;
  // MapSprite.Spawn: shows a found item rising from a table position.
  std::function<void(const std::string& sprite, eng::Vec3 from)> ShowFoundItem;
  // LoadingScreen.LoadLevel: every change of scene out of the level.
  std::function<void(eng::Engine& engine, const std::string& scene)> LoadScene;

  static LevelHooks& Get();
  static void Reset();

  // What the level's own hooks record.
  int levelsInaRow = 0;
  int rateEvents = 0;
  int tasksCompleted = 0;
};

}  // namespace game
