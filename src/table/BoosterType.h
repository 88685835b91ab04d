#pragma once
// The eight boosters, by the values the save data and the booster bar use,
// and the booster a found power-up card stands for.

#include <cstdint>
#include <optional>
#include <string_view>

#include "table/CardType.h"

namespace game {

enum class BoosterType : int32_t {
  Shuffle = 0,
  ExtraCards = 1,
  ExtraSlot = 2,
  Joker = 3,
  Undo = 4,
  CrystalBall = 5,
  Sword = 6,
  Cannon = 7,
};

// The booster of a joker or power-up card; nothing for any other kind.
std::optional<BoosterType> BoosterOf(CardType kind);

// The enumeration's own name ("CrystalBall"), and the booster of a name.
std::string_view BoosterTypeName(BoosterType booster);
std::optional<BoosterType> BoosterTypeFromName(std::string_view name);

}  // namespace game
