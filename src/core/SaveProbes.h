#pragma once
// Script probes of the save data: the active profile ("player.name",
// "player.gold", "player.activelevel", "player.unlocked", "player.stars"),
// "profiles.count", and "level.N.stars" / ".completed" / ".locked" for each
// level of the game. Reading a probe never changes the record; without an
// active profile the player and level probes read "".

#include <functional>

#include "core/SaveData.h"

namespace eng {
class ProbeRegistry;
}

namespace game {

class SaveProbes {
 public:
  static constexpr int kLevels = 100;
  // `source` gives the root's record, or nullptr before there is one.
  static void Register(eng::ProbeRegistry& probes, std::function<const SaveData*()> source);
};

}  // namespace game
