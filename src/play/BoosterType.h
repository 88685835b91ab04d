#pragma once
// The eight boosters, numbered as they are saved and configured.

namespace game {

enum class BoosterType { Shuffle = 0, ExtraCards = 1, ExtraSlot = 2, Joker = 3, Undo = 4, CrystalBall = 5, Sword = 6, Cannon = 7 };

}  // namespace game
