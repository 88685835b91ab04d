#pragma once
// The level scene's result dialogs: completed, failed and the mistake dialog.

namespace eng {
class Scene;
class Transform;
}  // namespace eng

namespace game {

class Level;

// Builds the three dialogs under the dialogs canvas and wires them into `level`.
void BuildResultDialogs(eng::Scene& scene, eng::Transform& dialogs, Level& level);

}  // namespace game
