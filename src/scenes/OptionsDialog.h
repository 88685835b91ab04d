#pragma once
// The root's options dialog ("Prefabs/formOptions"): volumes, screen mode,
// game cursor and hints, the card design panel, the language panel with its
// flags and the credits button of fixed-language builds.

namespace eng {
class GameObject;
class Scene;
class Transform;
}  // namespace eng

namespace game {

eng::GameObject* BuildOptionsDialog(eng::Scene& scene, eng::Transform* parent);

}  // namespace game
