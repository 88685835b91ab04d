#pragma once
// The new-profile dialog: a name typed in, refused when blank or already
// taken (case-sensitive) or holding a character the game cannot show,
// otherwise added as the active profile and saved. The very first profile
// cannot be cancelled. The name field keeps the typing focus whenever the
// dialog is on top.

#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class InputField;
class RectTransform;
}  // namespace eng

namespace game {

class ScreenKeyboard;

class interfaceCreatePlayer : public eng::Component {
 public:
  static constexpr float kRaiseSeconds = 0.5f;

  // The on-screen keyboard the frame rises above; the scene sets it.
  ScreenKeyboard* Keyboard = nullptr;

  eng::Ref<eng::Button> btOk;
  eng::Ref<eng::Button> btCancel;
  eng::Ref<eng::InputField> edName;
  int PosYMobile = 0;
  bool PosicaoMobile = false;
  eng::Ref<eng::RectTransform> Frame;

  void Ok();
  // Focuses the name input for typing.
  void ShowKeyboard();
  // Whether every character of a name can be shown: letters, digits, marks
  // and punctuation of the scripts the game's fonts draw (Latin, Greek,
  // Cyrillic) and the plain space; no invisible, formatting or
  // direction-control characters.
  static bool IsShowableName(std::string_view name);

  void OnEnable() override;
  void Update() override;

 private:
  // The dialog was the topmost one at the last frame.
  bool wasOnTop_ = false;
};

}  // namespace game
