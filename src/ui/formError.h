#pragma once
// A one-line message dialog that any screen can raise with formError::Show.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>

namespace eng {
class Text;
}

namespace game {

class formError : public eng::Component {
 public:
  static formError* instance;

  eng::Ref<eng::Text> message;

  // Shows the live error dialog with `text`; logs it when there is none.
  static void Show(const std::string& text);
  // Shows this dialog with `text` (for a scene that holds its own).
  void ShowText(const std::string& text);

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace game
