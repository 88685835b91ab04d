#pragma once
// The first scene of the game, which creates the application root with its
// canvas, black overlay, input blocker, build overlay and panels; the audio
// scene "musicsfx". The common dialogs come from the menu's templates.

namespace eng {
class Scene;
class SceneManager;
}  // namespace eng

namespace game {

struct RootSetup;

inline constexpr const char* kRootSceneName = "start";
inline constexpr const char* kMainMenuSceneName = "mainmenu";

void BuildRootScene(eng::Scene& scene, const RootSetup& setup);
void BuildMusicSfxScene(eng::Scene& scene);

void RegisterRootScenes(eng::SceneManager& scenes, const RootSetup& setup);

}  // namespace game
