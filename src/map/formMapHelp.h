#pragma once
// The map's help bubble: a line of help over a backdrop that closes it only
// when asked to, with an action run once when it closes.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace game {

class formMapHelp : public eng::Component {
 public:
  eng::Ref<eng::Text> label;
  eng::Ref<eng::Button> Black;
  std::function<void()> OnHelpClosed;

  // Shows `text`; the backdrop closes the bubble only when `CloseCollider` is set.
  void Show(const std::string& text, bool CloseCollider);
  void Close() { Close(false); }
  // With `EnableUIItem` the backdrop takes clicks again.
  void Close(bool EnableUIItem);
};

}  // namespace game
