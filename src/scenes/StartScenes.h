#pragma once
// The start screens: the preloading screen with its consent dialogs, the
// publisher's picture splash and the logo splash, and which of them an
// edition shows.

#include <filesystem>
#include <string>

#include "core/GameConfig.h"

namespace eng {
class Scene;
class SceneManager;
}  // namespace eng

namespace game {

struct MenuSeams;

// The editions for systems with a permission to track across apps show the
// tracking request first.
bool AsksForTracking(Publisher publisher);
// Publisher editions show the publisher's pictures before the logo.
bool ShowsPublisherSplash(Publisher publisher);
// The screen after the preloading screen: the publisher splash when the
// edition shows one and its first picture is shipped, else the logo splash.
std::string SceneAfterPreLoading(const GameConfig& config, const std::filesystem::path& shareFolder);

void BuildPreLoadingScene(eng::Scene& scene, const MenuSeams& seams);
void BuildSplashScene(eng::Scene& scene);
void BuildPublisherSplashScene(eng::Scene& scene, const MenuSeams& seams);
void RegisterStartScenes(eng::SceneManager& scenes, const MenuSeams& seams);

}  // namespace game
