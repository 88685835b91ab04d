#pragma once
// The level scene's heads-up display and dialogs: the camera canvas with the
// gold counter, level and round labels, score and combo bars with their
// stars, task board, pause button, stock counter, booster bar and end-turn
// button; the
// round-start message; and the overlay canvas with the pause menu and the
// result dialogs.
// Every panel is anchored to its edge, so the layout fits 4:3 to 21:9.

#include "engine/base/Math.h"

namespace eng {
class Scene;
}

namespace game {

// The band the HUD's top panels (score, gold, pause) keep at the top of the
// view, in canvas units; the table is laid out below it.
inline constexpr float kHudTopOffset = 6;
inline constexpr float kHudTopHeight = 112;
inline constexpr float kHudTopBand = kHudTopOffset + kHudTopHeight;
// The stock counter, on the stock's top-right corner (canvas units from the
// centre): the highest element at the bottom of the view.
inline constexpr eng::Vec2 kStockCounterAt{-440, -220};
inline constexpr float kStockCounterSize = 46;

class BoardTasks;
class CardBoard;
class HintDialog;
class Level;
class RewardedAds;
class TablePlayerData;

// Builds the HUD and dialogs and wires them into `level`, with the booster
// bar and shop of `player` (and its videos, `ads`); returns the task board,
// whose opening closes `hint`.
BoardTasks* BuildLevelHud(eng::Scene& scene, CardBoard& board, Level& level, HintDialog* hint, TablePlayerData& player,
                          RewardedAds* ads);

}  // namespace game
