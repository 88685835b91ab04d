#pragma once
// A profile's stock and unlock flag for each of the eight boosters.

#include <cstdint>

#include "engine/data/Records.h"
#include "table/BoosterType.h"

namespace game {

struct PlayerBoosters {
  int32_t Cannon = 0;
  bool CannonUnlocked = false;
  int32_t CrystalBall = 0;
  bool CrystalBallUnlocked = false;
  int32_t ExtraCards = 0;
  bool ExtraCardsUnlocked = false;
  int32_t ExtraSlot = 0;
  bool ExtraSlotUnlocked = false;
  int32_t Joker = 0;
  bool JokerUnlocked = false;
  int32_t Shuffle = 0;
  bool ShuffleUnlocked = false;
  int32_t Sword = 0;
  bool SwordUnlocked = false;
  int32_t Undo = 0;
  bool UndoUnlocked = false;
  ENG_RECORD(PlayerBoosters, Cannon, CannonUnlocked, CrystalBall, CrystalBallUnlocked, ExtraCards, ExtraCardsUnlocked,
             ExtraSlot, ExtraSlotUnlocked, Joker, JokerUnlocked, Shuffle, ShuffleUnlocked, Sword, SwordUnlocked, Undo,
             UndoUnlocked);

  // How many of the eight boosters are unlocked.
  int TotalUnlocked() const;
  // The stock and the unlock flag of one booster.
  int32_t& Count(BoosterType type);
  int32_t Count(BoosterType type) const { return const_cast<PlayerBoosters*>(this)->Count(type); }
  bool& Unlocked(BoosterType type);
  bool Unlocked(BoosterType type) const { return const_cast<PlayerBoosters*>(this)->Unlocked(type); }
};

}  // namespace game
