/*
 * Maps card kinds to their names and face pictures through one table indexed by the enum value,
 * and sorts suits by colour.
 */
#include "table/CardType.h"

#include <array>
#include <cstddef>

namespace game {
namespace {
struct KindNames {
  const char* name;
  const char* face;
};
// Entry order must follow the CardType values, since Find uses the value as the index: CoinCard =
// 9 reads the tenth row. A new kind needs its row at the matching place and a larger array size.
constexpr std::array<KindNames, 17> kKinds{{
    {"Card", nullptr},
    {"Bomb", "card_bomb"},
    {"Joker", "card_joker"},
    {"Key", "key"},
    {"Hammer", "hammer"},
    {"RocketLeft", "rocketleft"},
    {"RocketRight", "rocketright"},
    {"RocketUp", "rocketup"},
    {"RocketDown", "rocketdown"},
    {"CoinCard", "bonus_coin_card"},
    {"Shuffle", "card_shuffle"},
    {"ExtraCards", "card_extracards"},
    {"ExtraSlot", "card_keyslot"},
    {"Undo", "card_undo"},
    {"CrystalBall", "card_crystalball"},
    {"Sword", "card_sword"},
    {"Cannon", "card_cannon"},
}};

const KindNames* Find(CardType type) {
  const auto i = static_cast<int32_t>(type);
  // Values read from files may lie outside the enum; null here becomes a null name or face.
  if (i < 0 || i >= static_cast<int32_t>(kKinds.size())) return nullptr;
  return &kKinds[static_cast<std::size_t>(i)];
}
}  // namespace

const char* CardTypeName(CardType type) {
  const KindNames* k = Find(type);
  return k ? k->name : nullptr;
}

const char* CardTypeFaceName(CardType type) {
  const KindNames* k = Find(type);
  return k ? k->face : nullptr;
}

bool IsBlack(Naipe naipe) { return naipe == Naipe::Club || naipe == Naipe::Spade; }

}  // namespace game
