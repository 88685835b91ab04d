#include "scenes/ScriptHooks.h"

#include "engine/script/ScriptRunner.h"
#include "scenes/DemoController.h"
#include "scenes/LevelScene.h"

namespace game {

void ConnectScriptRunner(eng::ScriptRunner& runner) {
  DemoController::RegisterProbes(runner.probes(), runner.engine());
  RegisterLevelProbes(runner);
}

}  // namespace game
