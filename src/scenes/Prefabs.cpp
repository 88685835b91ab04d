/*
 * Fills the registry of object templates: the demo box gets its builder here, while the level,
 * menu, map and ads templates are added by their own functions, of which the menu's also takes
 * services.menu.
 */
#include "scenes/Prefabs.h"

#include "engine/core/Prefabs.h"
#include "scenes/AdsSimulatorPrefab.h"
#include "scenes/DemoController.h"
#include "scenes/DemoScene.h"
#include "scenes/LevelScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/MapScene.h"
#include "scenes/Services.h"

namespace game {

void RegisterPrefabs(eng::PrefabRegistry& prefabs, Services& services) {
  prefabs.Register(DemoController::kBoxPrefab, [](eng::Scene& scene, eng::Transform* parent) {
    return BuildDemoBox(scene, parent, "demoBox", {}, eng::Color::Hex(0x7a9e7e));
  });
  RegisterLevelPrefabs(prefabs);
  RegisterMenuPrefabs(prefabs, services.menu);
  RegisterMapPrefabs(prefabs);
  RegisterAdsPrefabs(prefabs);
}

}  // namespace game
