#pragma once
// One level's progress in a profile: stars, completion and lock state.

#include <cstdint>

#include "engine/data/Records.h"

namespace game {

struct LevelProgress {
  int32_t Cards = -1;
  bool Completed = false;
  int32_t level = -1;
  bool Locked = true;
  bool NeedShowUnlockedAnimation = false;
  bool Played = false;
  // Kept in the file for older versions; always false, never read.
  bool ShowedCompletedAnimation = false;
  int32_t Stars = 0;
  float Time = -1;
  ENG_RECORD(LevelProgress, Cards, Completed, level, Locked, NeedShowUnlockedAnimation, Played,
             ShowedCompletedAnimation, Stars, Time);
};

}  // namespace game
