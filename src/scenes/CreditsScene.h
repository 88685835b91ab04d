#pragma once
// The credits scene "credits": the logo, the version and the rolling list of
// the people's roles and of every third-party asset set and library used.

#include <string>

namespace eng {
class Scene;
class SceneManager;
}  // namespace eng

namespace game {

inline constexpr const char* kCreditsSceneName = "credits";

// The text that rolls up the screen.
const std::string& CreditsText();
void BuildCreditsScene(eng::Scene& scene);
void RegisterCreditsScene(eng::SceneManager& scenes);

}  // namespace game
