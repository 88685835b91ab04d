#pragma once
// The one list of open dialogs (last on top) and the show and close
// animations: the sound, the fade or scale-in or the move up, the backdrops
// dimming half a second later, the input block while they play, and the
// drop out of sight on close. Also routes the back and confirm keys to the
// topmost dialog's buttons.

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "ui/ShowDialogEffect.h"

namespace eng {
class GameObject;
class RectTransform;
}  // namespace eng

namespace game {

class Dialog;

class Dialogs {
 public:
  static constexpr const char* kShowSound = "sfx_show";
  static constexpr float kShowSeconds = 0.25f;
  static constexpr float kMoveDistance = 1000;
  static constexpr float kBackdropDelay = 0.5f;
  static constexpr float kBackdropSeconds = 0.2f;
  static constexpr float kShowBlock = 0.7f;
  static constexpr float kCloseDelay = 0.2f;
  static constexpr float kCloseSeconds = 0.5f;
  static constexpr float kCloseHeight = -1000;
  static constexpr float kCloseBlock = 0.7f;

  // The open dialogs in the order they were shown; the last is on top.
  static std::vector<eng::Ref<Dialog>> Modals;

  static void ShowDialog(Dialog& dialog, float Delay = 0, ShowDialogEffect Effect = ShowDialogEffect::Fade,
                         std::function<void()> OnShow = {});
  // The Dialog on the object (or rectangle), with no delay, a fade and no callback.
  static void ShowDialog(eng::GameObject& dialog);
  static void ShowDialog(eng::RectTransform& dialog);
  static void CloseDialog(Dialog& dialog);
  static void CloseDialog(eng::GameObject& dialog);
  // Hides every open dialog at once, without animation, and empties the list.
  static void CloseModals();

  static bool IsOpen(const Dialog& dialog);
  // The topmost open dialog, or nullptr.
  static Dialog* Top();

  // The back key (Escape) and the confirm key (Return), from the root's frame step.
  static void BackKeyPressed();
  static void ConfirmKeyPressed();
};

}  // namespace game
