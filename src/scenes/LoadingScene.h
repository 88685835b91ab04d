#pragma once
// The transit scene "loading" that every change of scene passes through, and
// the contents of the root's loading panel it shows: backdrop, four-card
// logo, "loading" label and progress bar.

namespace eng {
class GameObject;
class ScriptRunner;
class Scene;
class SceneManager;
class Transform;
}  // namespace eng

namespace game {

class Loading;
class Logo;

// Fills the root's (empty) loading panel and returns its Loading component.
Loading* BuildLoadingPanel(eng::GameObject& panel);
// The four-card logo centred at `y` under `parent`.
Logo* BuildLogo(eng::Scene& scene, eng::Transform& parent, float y);
void BuildLoadingScene(eng::Scene& scene);
void RegisterLoadingScene(eng::SceneManager& scenes);
// "dialogs.count", "loading.now", "loading.bar" and the runner's "dialog" probe.
void RegisterUiProbes(eng::ScriptRunner& runner);

}  // namespace game
