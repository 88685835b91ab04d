#pragma once
// The level HUD's task board (the closed top line, the rows, the glow and
// the open/close button) and the row template it makes its rows from.

namespace eng {
class PrefabRegistry;
class Scene;
class Transform;
}  // namespace eng

namespace game {

class BoardTasks;
class HintDialog;

// Builds the board under the HUD canvas; `hint` is closed when it opens.
BoardTasks* BuildTaskBoard(eng::Scene& scene, eng::Transform& hud, HintDialog* hint);
void RegisterTaskBoardPrefabs(eng::PrefabRegistry& prefabs);

}  // namespace game
