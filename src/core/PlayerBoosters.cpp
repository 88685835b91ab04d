/*
 * Maps a booster type to its stock or unlock flag and counts the unlocked ones. Both lookups
 * return references into the record, so callers change the profile through them; the const
 * overloads go through the same switches. A new booster needs a case in each switch and a place in
 * the counting array.
 */
#include "core/PlayerBoosters.h"

namespace game {

int PlayerBoosters::TotalUnlocked() const {
  const bool flags[] = {CannonUnlocked, CrystalBallUnlocked, ExtraCardsUnlocked, ExtraSlotUnlocked,
                        JokerUnlocked,  ShuffleUnlocked,     SwordUnlocked,      UndoUnlocked};
  int count = 0;
  for (const bool unlocked : flags) count += unlocked ? 1 : 0;
  return count;
}

int32_t& PlayerBoosters::Count(BoosterType type) {
  switch (type) {
    case BoosterType::Shuffle:
      return Shuffle;
    case BoosterType::ExtraCards:
      return ExtraCards;
    case BoosterType::ExtraSlot:
      return ExtraSlot;
    case BoosterType::Joker:
      return Joker;
    case BoosterType::Undo:
      return Undo;
    case BoosterType::CrystalBall:
      return CrystalBall;
    case BoosterType::Sword:
      return Sword;
    case BoosterType::Cannon:
      return Cannon;
  }
  // Reached for a value that matches no enumerator, such as an integer cast to the type; the
  // caller then gets Shuffle's stock.
  return Shuffle;
}

bool& PlayerBoosters::Unlocked(BoosterType type) {
  switch (type) {
    case BoosterType::Shuffle:
      return ShuffleUnlocked;
    case BoosterType::ExtraCards:
      return ExtraCardsUnlocked;
    case BoosterType::ExtraSlot:
      return ExtraSlotUnlocked;
    case BoosterType::Joker:
      return JokerUnlocked;
    case BoosterType::Undo:
      return UndoUnlocked;
    case BoosterType::CrystalBall:
      return CrystalBallUnlocked;
    case BoosterType::Sword:
      return SwordUnlocked;
    case BoosterType::Cannon:
      return CannonUnlocked;
  }
  return ShuffleUnlocked;
}

}  // namespace game
