#pragma once
// The two scenes that frame the story: "intro" (four pictures with captions,
// before a profile's first visit to the map) and "ending" (one picture and
// the typed ending text, before the credits).

namespace eng {
class ProbeRegistry;
class Scene;
class SceneManager;
class Transform;
}  // namespace eng

namespace game {

class Map;

inline constexpr const char* kIntroSceneName = "intro";

void BuildIntroScene(eng::Scene& scene);
void BuildEndingScene(eng::Scene& scene);
void RegisterStoryScenes(eng::SceneManager& scenes);
// The map's story panel and flying item picture, over everything on `layer`.
void BuildStoryDialog(eng::Scene& scene, eng::Transform& layer, Map& map);
// "story.done" (every tag done, comma-separated), "story.step" (the running
// step's tag), "dialog.text" and "dialog.speaker" (the name as shown).
void RegisterStoryProbes(eng::ProbeRegistry& probes);

}  // namespace game
