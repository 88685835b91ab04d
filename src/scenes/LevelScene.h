#pragma once
// The level scene: camera, background, the five piles, the card table, the
// tool cursors, the level controller with its HUD and dialogs, the pool
// "level" with the card, score text and coin templates, and the level's
// sounds, probes and script selectors.

namespace eng {
class GameObject;
class PrefabRegistry;
class Scene;
class ScriptRunner;
class Transform;
}  // namespace eng

namespace game {

inline constexpr const char* kLevelSceneName = "level";

struct Services;

// The level opened is the one services.level asks for, else the active
// profile's; a run started with --level gets its root here.
void BuildLevelScene(eng::Scene& scene, Services& services);
// True once the level's table is dealt: the play clock runs its automatic
// actions, the first waste card is out and the round banner has gone.
bool LevelTableDealt();
// The card template: base with face and back, obstacle pictures, fire and
// smoke, editor markers and the trigger box.
eng::GameObject* BuildCard(eng::Scene& scene, eng::Transform* parent);
void RegisterLevelPrefabs(eng::PrefabRegistry& prefabs);
// table.count, table.cards, table.sprites (the face pictures), table.blocked (faces of table cards whose centre
// is outside the view or under the user interface), stock.count, waste.top,
// waste2.top, waste.count, stats.* (water, firepower too), table.clock,
// table.obstacles (each table card's obstacle in list order, "" for none),
// tool.inhand (key, hammer or ""); level.playing, level.round ("a" for the
// first round), hud.stock, hud.score, coins.flying, dialog.top, saved.* (the
// save file on disk); selectors card:FACE (card:7H, card:key, card:bomb#2 for
// the second bomb), card:playable (a fitting table card, else the stock),
// stock, waste, waste2, btEndTurn.
void RegisterLevelProbes(eng::ScriptRunner& runner);

}  // namespace game
