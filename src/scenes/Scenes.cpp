#include "scenes/Scenes.h"

#include "engine/core/SceneManager.h"
#include "scenes/DemoScene.h"
#include "scenes/LevelScene.h"

namespace game {

void RegisterScenes(eng::SceneManager& scenes) {
  scenes.Register(kDemoSceneName, BuildDemoScene);
  scenes.Register(kLevelSceneName, BuildLevelScene);
}

}  // namespace game
