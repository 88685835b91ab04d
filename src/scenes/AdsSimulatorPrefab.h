#pragma once
// The placeholder screen of the simulated ads SDK, as a prefab the SDK makes
// once for the whole run.

namespace eng {
class PrefabRegistry;
}

namespace game {

void RegisterAdsPrefabs(eng::PrefabRegistry& prefabs);

}  // namespace game
