#pragma once
// The level's booster bar on the HUD (bottom right): eight booster buttons
// of which three show, with the arrows that turn them; the use panel (the
// booster's name and description where the bar was, its instruction and
// use button at the top where the score was); the try prompt over the HUD;
// and, among the level's dialogs, the shop and the new-booster dialog.
// Also the script's booster probes and selectors.

#include "engine/base/Math.h"

namespace eng {
class Scene;
class ScriptRunner;
class Transform;
}  // namespace eng

namespace game {

class Level;
class LevelBoosters;
class RewardedAds;
class TablePlayerData;

// The bar's place at the bottom right, in canvas units: the end-turn button
// keeps to the left of it.
inline constexpr float kBoosterBarMargin = 10;
inline constexpr float kBoosterBarScale = 0.75f;
inline constexpr eng::Vec2 kBoosterBarSize{482, 130};
inline constexpr float kBoosterBarReach = kBoosterBarMargin + kBoosterBarSize.x * kBoosterBarScale;

// `hud` is the HUD's canvas (the prompt is built last on it), `dialogs` the dialogs' canvas.
LevelBoosters* BuildBoosterBar(eng::Scene& scene, eng::Transform& hud, eng::Transform& dialogs, Level& level,
                               TablePlayerData& player, RewardedAds* ads);

// "boosters", "boosters.unlocked", "booster.active", "bar.slots"; selectors
// "booster:NAME", "booster:use", "shop:1", "shop:2", "shop:5", "shop:free".
void RegisterBoosterProbes(eng::ScriptRunner& runner);

}  // namespace game
