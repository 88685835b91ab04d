#pragma once
// The component on the root object of every modal window: its dimming
// backdrops, the buttons the back and confirm keys press while it is on top,
// the control focused when it shows, and the callback run once it has shown.

#include <functional>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "ui/ShowDialogEffect.h"

namespace eng {
class Button;
class Image;
class Selectable;
}  // namespace eng

namespace game {

class Dialog : public eng::Component {
 public:
  static constexpr float kBlackAlpha = 0.7f;

  eng::Ref<eng::Image> Black;
  eng::Ref<eng::Image> Black2;
  float BlackAlpha = kBlackAlpha;
  eng::Ref<eng::Button> EscapeButton;
  eng::Ref<eng::Button> OkButton;
  eng::Ref<eng::Selectable> FocusOnShow;
  ShowDialogEffect ShowEffect = ShowDialogEffect::Fade;
  std::function<void()> OnShow;

  // Closes this dialog with its animation (what close buttons are wired to).
  void CloseDialog();

  // Takes the dialog's place in the layout as where it rests, the first time
  // it is shown or closed (before any animation has moved it).
  void KeepRest();
  // Puts the dialog back where it rests: the show and close animations move
  // it, and every showing starts from there.
  void ReturnToRest();

  // A destroyed dialog leaves the list, so it never counts as open.
  void OnDestroy() override;

 private:
  // Its place in the layout: the anchored position on a rectangle (which
  // follows the screen's size), else the local position.
  eng::Vec3 rest_;
  bool restKnown_ = false;
};

}  // namespace game
