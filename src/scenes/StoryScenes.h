#pragma once
// The two scenes that frame the story: "intro" (four pictures with captions,
// before a profile's first visit to the map) and "ending" (one picture and
// the typed ending text, before the credits).

namespace eng {
class Scene;
class SceneManager;
}  // namespace eng

namespace game {

inline constexpr const char* kIntroSceneName = "intro";

void BuildIntroScene(eng::Scene& scene);
void BuildEndingScene(eng::Scene& scene);
void RegisterStoryScenes(eng::SceneManager& scenes);

}  // namespace game
