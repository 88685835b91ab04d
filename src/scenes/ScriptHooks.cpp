#include "scenes/ScriptHooks.h"

#include "engine/script/ScriptRunner.h"
#include "scenes/DemoController.h"
#include "core/Main.h"
#include "scenes/LevelScene.h"

namespace game {

void ConnectScriptRunner(eng::ScriptRunner& runner) {
  DemoController::RegisterProbes(runner.probes(), runner.engine());
  RegisterLevelProbes(runner);
  Main::RegisterProbes(runner.probes());
  runner.blockedProvider = [] { return Main::main != nullptr && Main::main->IsUiBlocked(); };
}

}  // namespace game
