/*
 * Starts the logo fade, the text roll and an exit timer together in Start, while Update watches
 * for a mouse button release. Timer and release both end in Completed, which does nothing once
 * LoadingScreen::LoadingNow is set.
 */
#include "ui/Credits.h"

#include "core/Main.h"
#include "engine/animate/TweenShortcuts.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/util/Localization.h"
#include "ui/LoadingScreen.h"

namespace game {

void Credits::Start() {
  if (LabelVersion) LabelVersion->SetText(engine().localization().Format("version", MainBase::Version()));
  if (LogoGroup) {
    LogoGroup->SetAlpha(0);
    eng::DOFade(*LogoGroup, 1, kLogoFadeSeconds);
  }
  if (Scroll) {
    eng::DOAnchorPos(*Scroll, {0, static_cast<float>(MaxY)}, static_cast<float>(CreditsTime))
        .SetEase(eng::Ease::Linear)
        .SetDelay(kRollDelay);
  }
  if (Main::main) Main::main->FadeOutBlack();
  // Timed to the end of the roll: with the default CreditsTime of 40 and a delay of 2, both finish
  // after 42 seconds.
  Invoke([this] { Completed(); }, static_cast<float>(CreditsTime) + kRollDelay, kExitCall);
}

void Credits::Update() {
  if (LoadingScreen::LoadingNow) return;
  if (engine().input().GetMouseButtonUp(0)) Completed();
}

void Credits::Completed() {
  if (LoadingScreen::LoadingNow) return;
  CancelInvoke(kExitCall);
  if (LoadingScreen::NeedBackTo.empty()) {
    LoadingScreen::LoadLevel("mainmenu");
  } else {
    // Copied first because NeedBackTo is emptied before the load; left set, it would send a later
    // visit back to the same scene.
    const std::string back = LoadingScreen::NeedBackTo;
    LoadingScreen::NeedBackTo.clear();
    LoadingScreen::LoadLevel(back);
  }
}

}  // namespace game
