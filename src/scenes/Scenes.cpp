#include "scenes/Scenes.h"

#include "engine/core/SceneManager.h"
#include "scenes/DemoScene.h"
#include "scenes/LevelScene.h"
#include "scenes/RootScene.h"

namespace game {

void RegisterScenes(eng::SceneManager& scenes) {
  scenes.Register(kDemoSceneName, BuildDemoScene);
  scenes.Register(kLevelSceneName, BuildLevelScene);
  RegisterRootScenes(scenes);
}

}  // namespace game
