/*
 * Counts the unlocked boosters by gathering the eight flags into a local array; the stock numbers
 * play no part in the total.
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

}  // namespace game
