#pragma once
// One achievement's counter and its unlock state.

#include <cstdint>
#include <string>

#include "engine/data/Records.h"

namespace game {

struct AchievementSave {
  bool Completed = false;
  bool JustCompleted = false;
  std::string Name;
  bool NeedShowAchievementUnlocked = false;
  int32_t Qtde = 0;
  int32_t QtdeMax = 1;
  ENG_RECORD(AchievementSave, Completed, JustCompleted, Name, NeedShowAchievementUnlocked, Qtde, QtdeMax);
};

}  // namespace game
