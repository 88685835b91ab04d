#pragma once
// The templates of the table's effects, as a scene layout would hold them:
// each particle effect's emitters (dust, water, smoke, fire, sparks,
// blasts), the key, hammer and root effects, and the card's own fire; and
// the pool entries of the level pool they are spawned from.

namespace eng {
class GameObject;
class PrefabRegistry;
class Scene;
class SpawnPool;
class Transform;
}  // namespace eng

namespace game {

void RegisterEffectPrefabs(eng::PrefabRegistry& prefabs);
void AddEffectPoolEntries(eng::SpawnPool& pool);
// The flames of a burning card, under `card`: a holder at the fire rule's
// scale whose pictures and particles are drawn at card size.
eng::GameObject* BuildCardFire(eng::Scene& scene, eng::Transform& card);
// The smoke a card hit by a blast or a rocket gives off while it burns away.
eng::GameObject* BuildCardSmoke(eng::Scene& scene, eng::Transform& card);
// The cannon booster's cannon, hidden until it plays; its muzzle flashes with each shot.
eng::GameObject* BuildCannon(eng::Scene& scene, eng::Transform* parent);

}  // namespace game
