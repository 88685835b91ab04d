/*
 * Maps card kinds and text names to boosters and boosters back to names. Both name lookups read
 * one table, and an unmatched value gives an empty result.
 */
#include "table/BoosterType.h"

#include <iterator>

namespace game {

std::optional<BoosterType> BoosterOf(CardType kind) {
  switch (kind) {
    case CardType::Joker:
      return BoosterType::Joker;
    case CardType::Shuffle:
      return BoosterType::Shuffle;
    case CardType::ExtraCards:
      return BoosterType::ExtraCards;
    case CardType::ExtraSlot:
      return BoosterType::ExtraSlot;
    case CardType::Undo:
      return BoosterType::Undo;
    case CardType::CrystalBall:
      return BoosterType::CrystalBall;
    case CardType::Sword:
      return BoosterType::Sword;
    case CardType::Cannon:
      return BoosterType::Cannon;
    default:
      return std::nullopt;
  }
}

namespace {

// Indexed by BoosterType's value, so the order must follow the enumeration: CrystalBall is 5 and
// stands sixth.
constexpr std::string_view kNames[] = {"Shuffle", "ExtraCards",  "ExtraSlot", "Joker",
                                       "Undo",    "CrystalBall", "Sword",     "Cannon"};

}  // namespace

std::string_view BoosterTypeName(BoosterType booster) {
  // A negative value becomes a huge index here, so one range test rejects both ends.
  const auto i = static_cast<size_t>(booster);
  return i < std::size(kNames) ? kNames[i] : std::string_view();
}

std::optional<BoosterType> BoosterTypeFromName(std::string_view name) {
  for (size_t i = 0; i < std::size(kNames); ++i)
    if (kNames[i] == name) return static_cast<BoosterType>(i);
  return std::nullopt;
}

}  // namespace game
