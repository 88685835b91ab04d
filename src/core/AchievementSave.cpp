/*
 * Caps progress at the target: with QtdeMax 10, setting 12 stores 10 and completes.
 */
#include "core/AchievementSave.h"

namespace game {

void AchievementSave::SetQtde(int32_t qtde, bool banner) {
  if (Completed) return;
  Qtde = qtde;
  if (Qtde < QtdeMax) return;
  Qtde = QtdeMax;
  Completed = true;
  JustCompleted = true;
  if (banner) NeedShowAchievementUnlocked = true;
}

}  // namespace game
