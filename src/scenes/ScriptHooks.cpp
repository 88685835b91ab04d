#include "scenes/ScriptHooks.h"

#include "engine/script/ScriptRunner.h"
#include "scenes/AchievementScreens.h"
#include "scenes/DemoController.h"
#include "core/Main.h"
#include "scenes/LevelScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/MapScene.h"
#include "scenes/StoryScenes.h"
#include "core/SaveProbes.h"

namespace game {

void ConnectScriptRunner(eng::ScriptRunner& runner) {
  DemoController::RegisterProbes(runner.probes(), runner.engine());
  RegisterLevelProbes(runner);
  Main::RegisterProbes(runner.probes());
  RegisterAchievementProbes(runner.probes());
  runner.blockedProvider = [] { return Main::main != nullptr && Main::main->IsUiBlocked(); };
  RegisterUiProbes(runner);
  RegisterMenuProbes(runner.probes());
  RegisterMapProbes(runner);
  RegisterStoryProbes(runner.probes());
  SaveProbes::Register(runner.probes(), []() -> const SaveData* { return Main::main ? &Main::main->SaveData : nullptr; });
}

}  // namespace game
