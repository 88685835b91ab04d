#pragma once
// The gold prices of the boosters in the shop: one, two and five units. Gold
// comes only from play (100 a star, 50 a coin card), so one unit costs about
// one or two stars; the packs of two and five save a tenth and a fifth.

#include <array>

#include "table/BoosterType.h"

namespace game {

struct BoosterPrice {
  BoosterType booster;
  int one;
  int two;
  int five;
};

inline constexpr std::array<BoosterPrice, 8> kBoosterPrices = {{
    {BoosterType::Shuffle, 150, 270, 600},
    {BoosterType::ExtraCards, 200, 360, 800},
    {BoosterType::ExtraSlot, 250, 450, 1000},
    {BoosterType::Joker, 150, 270, 600},
    {BoosterType::Undo, 100, 180, 400},
    {BoosterType::CrystalBall, 150, 270, 600},
    {BoosterType::Sword, 150, 270, 600},
    {BoosterType::Cannon, 250, 450, 1000},
}};

// The prices of one booster.
constexpr const BoosterPrice& PriceOf(BoosterType booster) {
  for (const BoosterPrice& price : kBoosterPrices)
    if (price.booster == booster) return price;
  return kBoosterPrices.front();
}

}  // namespace game
