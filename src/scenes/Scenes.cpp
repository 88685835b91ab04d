/*
 * Registers the game's scene builders by name, partly directly and partly through each group's own
 * function.
 */
#include "scenes/Scenes.h"

#include "engine/core/SceneManager.h"
#include "scenes/DemoScene.h"
#include "scenes/LevelScene.h"
#include "scenes/RootScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/StartScenes.h"
#include "scenes/MainMenuScene.h"
#include "scenes/CreditsScene.h"
#include "scenes/GalleryScene.h"
#include "core/MainBase.h"

namespace game {

void RegisterScenes(eng::SceneManager& scenes) {
  scenes.Register(kDemoSceneName, BuildDemoScene);
  scenes.Register(kLevelSceneName, BuildLevelScene);
  RegisterRootScenes(scenes);
  RegisterLoadingScene(scenes);
  RegisterStartScenes(scenes);
  // Skipped if a map is already registered. It comes before the menu's group, which adds its own
  // plain map only where none exists.
  if (!scenes.Has(kMapSceneName)) scenes.Register(kMapSceneName, BuildMapStandInScene);
  RegisterMainMenuScenes(scenes);
  RegisterCreditsScene(scenes);
  // The reviewer's view of every sprite, text style and sound.
  scenes.Register(kGallerySceneName, [](eng::Scene& scene) {
    // The content is loaded whenever the gallery is built, not at registration.
    BuildGalleryScene(scene, GalleryContent::Load(MainBase::StartServices().shareFolder));
  });
}

}  // namespace game
