#pragma once
// The level's tutorial hint bubble and the script that decides when it opens.

namespace eng {
class Scene;
class Transform;
}  // namespace eng

namespace game {

class CardBoard;
class LevelHelp;

// The bubble goes on the dialogs' canvas; the score bar and the stock
// counter are the HUD elements the hints lift.
LevelHelp* BuildHelpBubble(eng::Scene& scene, eng::Transform& dialogs, CardBoard& board, eng::Transform& scoreBar,
                           eng::Transform& stockCounter);

}  // namespace game
