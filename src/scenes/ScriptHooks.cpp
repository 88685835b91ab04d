/*
 * Registers the probes that let a scenario script read the game's state, and tells the runner when
 * the interface is blocked. The callbacks written here look up Main::main each time they run, so
 * they can be connected before a root exists. The text-fit probe is registered on its own because
 * it also needs font metrics, and it searches the texts afresh at each query.
 */
#include "scenes/ScriptHooks.h"

#include <string>

#include "core/Main.h"
#include "core/SaveProbes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/script/ScriptRunner.h"
#include "engine/ui/Text.h"
#include "scenes/AchievementScreens.h"
#include "scenes/DemoController.h"
#include "scenes/LevelScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/MapScene.h"
#include "scenes/StoryScenes.h"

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
  SaveProbes::Register(runner.probes(),
                       []() -> const SaveData* { return Main::main ? &Main::main->SaveData : nullptr; });
}

namespace {

std::string PathOf(const eng::GameObject& object) {
  std::string path = object.name();
  // Each ancestor's name goes in front, so a label under Panel under Canvas gives
  // Canvas/Panel/label.
  for (const eng::Transform* t = object.transform().parent(); t; t = t->parent())
    path = t->gameObject().name() + "/" + path;
  return path;
}

}  // namespace

void RegisterTextFitProbe(eng::ScriptRunner& runner, const eng::FontMetrics& fonts) {
  eng::Engine& engine = runner.engine();
  // The engine and the fonts are captured by reference and must outlive the probe.
  runner.probes().Register("ui.overflow", [&engine, &fonts] {
    std::string out;
    for (eng::Text* text : engine.FindObjectsOfType<eng::Text>()) {
      if (text->text().empty() || !text->Overflows(fonts)) continue;
      if (!out.empty()) out += " | ";
      out += PathOf(text->gameObject()) + ": " + text->text();
    }
    return out.empty() ? std::string("none") : out;
  });
}

}  // namespace game
