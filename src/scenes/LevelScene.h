#pragma once
// The level scene's card table: camera, background, the five piles, the card
// table itself, the tool cursors, the pool "level" with the card template,
// and the table's sounds, probes and script selectors.

namespace eng {
class GameObject;
class PrefabRegistry;
class Scene;
class ScriptRunner;
class Transform;
}  // namespace eng

namespace game {

inline constexpr const char* kLevelSceneName = "level";

// The level the scene opens (1 until set, e.g. from --level).
void SetLevelSceneLevel(int level);
int LevelSceneLevel();

void BuildLevelScene(eng::Scene& scene);
// The card template: base with face and back, obstacle pictures, fire and
// smoke, editor markers and the trigger box.
eng::GameObject* BuildCard(eng::Scene& scene, eng::Transform* parent);
void RegisterLevelPrefabs(eng::PrefabRegistry& prefabs);
// table.count, table.cards, stock.count, waste.top, waste2.top, waste.count,
// stats.*, table.clock; selectors card:FACE, stock, waste, waste2.
void RegisterLevelProbes(eng::ScriptRunner& runner);

}  // namespace game
