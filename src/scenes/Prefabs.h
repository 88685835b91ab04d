#pragma once
// The list of object templates the game instantiates by name.

namespace eng {
class PrefabRegistry;
}

namespace game {

void RegisterPrefabs(eng::PrefabRegistry& prefabs);

}  // namespace game
