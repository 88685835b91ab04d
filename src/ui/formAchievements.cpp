/*
 * Opens and closes the achievements screen by fading its CanvasGroup. Each call first kills a fade
 * still running, so reopening during a close does not end with the screen hidden. Without a group
 * the screen switches on or off at once.
 */
#include "ui/formAchievements.h"

#include "core/Main.h"
#include "engine/animate/TweenShortcuts.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/Achievements.h"

namespace game {

void formAchievements::ShowAchievements() {
  transform().SetLocalPosition({0, 0, 0});
  if (Main::main) Main::main->SetBlockedUITickCount(kFadeSeconds);
  gameObject().SetActive(true);
  if (CanvasGroup) {
    engine().tweens().Kill(eng::TweenKey(*CanvasGroup));
    CanvasGroup->SetAlpha(0);
    eng::DOFade(*CanvasGroup, 1, kFadeSeconds);
  }
  Achievements::DisableJustCompleted();
}

void formAchievements::CloseAchievements() {
  if (Main::main) Main::main->SetBlockedUITickCount(kFadeSeconds);
  if (!CanvasGroup) {
    gameObject().SetActive(false);
    return;
  }
  engine().tweens().Kill(eng::TweenKey(*CanvasGroup));
  // The object stays active until the fade ends, or the fade could not be seen.
  eng::DOFade(*CanvasGroup, 0, kFadeSeconds).OnComplete([this] { gameObject().SetActive(false); });
}

}  // namespace game
