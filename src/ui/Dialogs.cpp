/*
 * Keeps the stack of open dialogs in Modals and runs their animations as tweens on each dialog's
 * transform, canvas group and backdrops. ShowDialog adds a dialog before its animation starts and
 * CloseDialog removes it before its animation ends, so the key handlers follow the list and not
 * what is still moving. Tween callbacks hold a Ref and check it, since the dialog may be destroyed
 * before they run.
 */
#include "ui/Dialogs.h"

#include <algorithm>

#include "core/Main.h"
#include "engine/animate/TweenShortcuts.h"
#include "engine/audio/AudioManager.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "ui/Dialog.h"
#include "ui/ReturnEscapeEvent.h"

namespace game {

std::vector<eng::Ref<Dialog>> Dialogs::Modals;

namespace {

void RaiseBlock(float seconds) {
  if (Main::main) Main::main->SetBlockedUITickCount(seconds);
}

void RunOnShow(const eng::Ref<Dialog>& dialog) {
  if (dialog && dialog->OnShow) dialog->OnShow();
}

// The button's layout actions run when it is there, interactable and has some.
bool PressConfigured(eng::Button* button) {
  // A false result tells the key handlers that no button took the key, so they set their
  // ReturnEscapeEvent flag instead.
  if (!button || !button->IsInteractable() || button->onClick.GetPersistentEventCount() == 0) return false;
  button->onClick.Invoke();
  return true;
}

}  // namespace

bool Dialogs::IsOpen(const Dialog& dialog) {
  return std::any_of(Modals.begin(), Modals.end(), [&](const eng::Ref<Dialog>& d) { return d.get() == &dialog; });
}

Dialog* Dialogs::Top() {
  // Walks from the newest entry down and skips references whose dialog is gone.
  for (auto it = Modals.rbegin(); it != Modals.rend(); ++it)
    if (*it) return it->get();
  return nullptr;
}

void Dialogs::ShowDialog(Dialog& dialog, float Delay, ShowDialogEffect Effect, std::function<void()> OnShow) {
  // Showing an open dialog again is ignored, so it is listed once and its OnShow is not replaced.
  if (IsOpen(dialog)) return;
  eng::Engine& engine = dialog.engine();
  eng::Transform& t = dialog.transform();
  // A close still running would hide the dialog again when it ends.
  engine.tweens().Complete(eng::TweenKey(t));
  // KeepRest must come first: on a first showing ReturnToRest has no place to return to without
  // it.
  dialog.KeepRest();
  dialog.ReturnToRest();

  Modals.emplace_back(&dialog);
  dialog.gameObject().SetActive(true);
  // Replaced on each showing, so a callback from an earlier one does not run again.
  dialog.OnShow = std::move(OnShow);
  if (auto* field = dynamic_cast<eng::InputField*>(dialog.FocusOnShow.get())) field->ActivateInputField();

  engine.audio().Play(kShowSound, 1, Delay);

  const eng::Ref<Dialog> self(&dialog);
  if (Effect == ShowDialogEffect::Move) {
    dialog.ShowEffect = ShowDialogEffect::Move;
    // Starts 1000 below and moves up by the same relative amount, ending where it rests: from y
    // 300 it drops to -700 and comes back to 300.
    eng::Vec3 p = t.position();
    p.y -= kMoveDistance;
    t.SetPosition(p);
    eng::DOMoveY(t, kMoveDistance, kShowSeconds).SetRelative().SetEase(eng::Ease::OutBack).OnComplete([self] {
      RunOnShow(self);
    });
  } else {
    // Without a canvas group there is no common alpha to fade, so the dialog grows from zero scale
    // instead.
    if (auto* group = dialog.GetComponent<eng::CanvasGroup>()) {
      group->SetAlpha(0);
      eng::DOFade(*group, 1, kShowSeconds).SetDelay(Delay).OnComplete([self] { RunOnShow(self); });
    } else {
      t.SetLocalScale({0, 0, 0});
      eng::DOScale(t, 1.0f, kShowSeconds).SetDelay(Delay).OnComplete([self] { RunOnShow(self); });
    }
    dialog.ShowEffect = ShowDialogEffect::Fade;
  }

  for (eng::Image* black : {dialog.Black.get(), dialog.Black2.get()}) {
    if (!black) continue;
    eng::DOFade(*black, dialog.BlackAlpha, kBackdropSeconds).SetDelay(Delay + kBackdropDelay);
    black->SetAlpha(0);
  }
  // Covers the backdrops, which finish last: 0.5 delay plus 0.2 fade is 0.7 seconds, on top of
  // Delay.
  RaiseBlock(Delay + kShowBlock);
}

void Dialogs::ShowDialog(eng::GameObject& dialog) {
  if (auto* d = dialog.GetComponent<Dialog>()) {
    ShowDialog(*d);
  } else {
    eng::Log::Error("ShowDialog: " + dialog.name() + " has no Dialog");
  }
}

void Dialogs::ShowDialog(eng::RectTransform& dialog) { ShowDialog(dialog.gameObject()); }

void Dialogs::CloseDialog(Dialog& dialog) {
  // Removed at once, so during the drop the back and confirm keys already go to the dialog below,
  // and ShowDialog may open this one again.
  std::erase(Modals, eng::Ref<Dialog>(&dialog));
  eng::Engine& engine = dialog.engine();
  if (dialog.Black) eng::DOFade(*dialog.Black, 0, kBackdropSeconds);
  engine.audio().Play(kShowSound);

  eng::Transform& t = dialog.transform();
  dialog.KeepRest();
  const eng::Ref<Dialog> self(&dialog);
  // The height is absolute, not relative as in the showing move. The 0.2 delay and 0.5 move add up
  // to the 0.7 seconds of kCloseBlock.
  eng::DOMoveY(t, kCloseHeight, kCloseSeconds).SetDelay(kCloseDelay).SetEase(eng::Ease::InBack).OnComplete([self] {
    if (!self) return;
    // Back where it rests, so the next showing looks like the first.
    self->ReturnToRest();
    self->gameObject().SetActive(false);
  });
  RaiseBlock(kCloseBlock);
}

void Dialogs::CloseDialog(eng::GameObject& dialog) {
  if (auto* d = dialog.GetComponent<Dialog>()) {
    CloseDialog(*d);
  } else {
    eng::Log::Error("CloseDialog: " + dialog.name() + " has no Dialog");
  }
}

void Dialogs::CloseModals() {
  // The loop runs over a local list, so changes to Modals while objects are switched off cannot
  // disturb it.
  const std::vector<eng::Ref<Dialog>> open = std::move(Modals);
  Modals.clear();
  for (const eng::Ref<Dialog>& d : open)
    if (d) d->gameObject().SetActive(false);
}

void Dialogs::BackKeyPressed() {
  Dialog* top = Top();
  if (!top || !PressConfigured(top->EscapeButton.get())) ReturnEscapeEvent::EscapePressed = true;
}

void Dialogs::ConfirmKeyPressed() {
  Dialog* top = Top();
  if (!top || !PressConfigured(top->OkButton.get())) ReturnEscapeEvent::OkPressed = true;
}

}  // namespace game
