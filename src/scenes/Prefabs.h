#pragma once
// The list of object templates the game instantiates by name.

namespace eng {
class PrefabRegistry;
}

namespace game {

struct Services;

void RegisterPrefabs(eng::PrefabRegistry& prefabs, Services& services);

}  // namespace game
