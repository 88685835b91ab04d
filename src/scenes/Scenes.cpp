/*
 * Gives the scene manager a name and a builder for each scene. Simple builders are passed as they
 * are, while those that need services hold a reference to the one Services object and read it when
 * they run. That object must therefore outlive the registrations.
 */
#include "scenes/Scenes.h"

#include "engine/core/SceneManager.h"
#include "scenes/CreditsScene.h"
#include "scenes/DemoScene.h"
#include "scenes/EffectsReview.h"
#include "scenes/GalleryScene.h"
#include "scenes/LevelScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/MapScene.h"
#include "scenes/RootScene.h"
#include "scenes/Services.h"
#include "scenes/StartScenes.h"
#include "scenes/StoryScenes.h"

namespace game {

void RegisterScenes(eng::SceneManager& scenes, Services& services) {
  scenes.Register(kDemoSceneName, BuildDemoScene);
  scenes.Register(kLevelSceneName, [&services](eng::Scene& scene) { BuildLevelScene(scene, services); });
  scenes.Register(kEffectsSceneName, [&services](eng::Scene& scene) { BuildEffectsScene(scene, services); });
  RegisterRootScenes(scenes, services.root);
  RegisterLoadingScene(scenes);
  RegisterStartScenes(scenes, services.menu);
  scenes.Register(kMapSceneName,
                  [&services](eng::Scene& scene) { BuildMapScene(scene, services.map, services.root.shareFolder); });
  RegisterStoryScenes(scenes);
  RegisterMainMenuScenes(scenes, services.menu);
  RegisterCreditsScene(scenes);
  // The reviewer's view of every sprite, text style and sound.
  scenes.Register(kGallerySceneName, [&services](eng::Scene& scene) {
    // The content is loaded inside the builder, so the share folder is read when the gallery is
    // built and not at registration.
    BuildGalleryScene(scene, GalleryContent::Load(services.root.shareFolder));
  });
}

}  // namespace game
