#pragma once
// The demo scene: a camera, three clickable boxes, a HUD button that counts
// its clicks, and the demo controller.
// It gives the script runner and its tests a scene that needs no game data.

#include <string>

#include "engine/base/Math.h"

namespace eng {
class GameObject;
class Scene;
class Transform;
}  // namespace eng

namespace game {

inline constexpr const char* kDemoSceneName = "demo";

void BuildDemoScene(eng::Scene& scene);
// One clickable box (sprite, box collider, DemoBox), also the demo prefab.
eng::GameObject* BuildDemoBox(eng::Scene& scene, eng::Transform* parent, std::string name, eng::Vec3 position,
                              eng::Color color);

}  // namespace game
