#include "play/LevelHooks.h"

#include "core/Main.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "ui/LoadingScreen.h"

namespace game {
namespace {

LevelHooks MakeDefaults() {
  LevelHooks h;
  h.CreateTasks = [] {};
  h.CheckTasks = [] {};
  h.TasksAllCompleted = [] { return true; };
  h.TasksNeedWait = [] { return false; };
  h.CompleteAllTasks = [] { ++LevelHooks::Get().tasksCompleted; };
  h.AddLevelInaRow = [] { ++LevelHooks::Get().levelsInaRow; };
  h.ItemFound = [](const std::string&) {};
  h.RateLogEvent = [] { ++LevelHooks::Get().rateEvents; };
  h.ShowFoundItem = [](const std::string& sprite, eng::Vec3) { eng::Log::Info("Found " + sprite); };
  // Through the loading screen when the root has its loading panel; a root
  // made by a level started from the command line has none.
  h.LoadScene = [](eng::Engine& engine, const std::string& scene) {
    if (Main::main && Main::main->Loading)
      LoadingScreen::LoadLevel(scene);
    else
      engine.scenes().LoadScene(scene);
  };
  return h;
}

LevelHooks& Instance() {
  static LevelHooks hooks = MakeDefaults();
  return hooks;
}

}  // namespace

LevelHooks& LevelHooks::Get() { return Instance(); }

void LevelHooks::Reset() { Instance() = MakeDefaults(); }

}  // namespace game
