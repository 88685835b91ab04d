#pragma once
// Points the card table's hooks for the player's data at the active profile
// of the save record: found items, the carried power-up cards, undo boosters,
// the first-mistake hint flag, the language and the card designs.

#include <functional>

#include "core/SaveData.h"

namespace game {

class TableSaveHooks {
 public:
  // `source` gives the root's record. Without an active profile the table
  // keeps its own found items and power-up row.
  static void Connect(std::function<SaveData*()> source);
};

}  // namespace game
