#pragma once
// The level scene's heads-up display and dialogs: the camera canvas with the
// gold counter, level and round labels, score and combo bars with their
// stars, pause button, stock counter and end-turn button; the round-start
// message; and the overlay canvas with the pause menu and the result dialogs.
// Every panel is anchored to its edge, so the layout fits 4:3 to 21:9.

namespace eng {
class Scene;
}

namespace game {

class CardBoard;
class Level;

// Builds the HUD and dialogs and wires them into `level`.
void BuildLevelHud(eng::Scene& scene, CardBoard& board, Level& level);

}  // namespace game
