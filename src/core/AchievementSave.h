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

  // Sets the progress; reaching the target completes the record for good,
  // marks it new and, when `banner`, leaves its banner to be shown. A
  // completed record never changes.
  void SetQtde(int32_t qtde, bool banner);
  void PlusOne(bool banner) { SetQtde(Qtde + 1, banner); }
};

}  // namespace game
