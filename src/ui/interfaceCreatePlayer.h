#pragma once
// The new-profile dialog: a name typed in, refused when blank or already
// taken (case-sensitive), otherwise added as the active profile and saved.
// The very first profile cannot be cancelled.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class InputField;
class RectTransform;
}  // namespace eng

namespace game {

class interfaceCreatePlayer : public eng::Component {
 public:
  static constexpr float kRaiseSeconds = 0.5f;

  // Whether an on-screen keyboard is up; desktop builds have none.
  static std::function<bool()> KeyboardVisible;

  eng::Ref<eng::Button> btOk;
  eng::Ref<eng::Button> btCancel;
  eng::Ref<eng::InputField> edName;
  int PosYMobile = 0;
  bool PosicaoMobile = false;
  eng::Ref<eng::RectTransform> Frame;

  void Ok();
  // Focuses the name input for typing.
  void ShowKeyboard();

  void OnEnable() override;
  void Update() override;
};

}  // namespace game
