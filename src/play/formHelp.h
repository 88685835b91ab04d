#pragma once
// The tutorial hint bubble: a dialog with one text, placed where its hint
// asks, tapped away only when its hint allows; HUD elements a hint points at
// are lifted into its holder, above the dimmed screen.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class RectTransform;
class Text;
class Transform;
}  // namespace eng

namespace game {

class formHelp : public eng::Component {
 public:
  static constexpr int kDefault = -1;
  static constexpr float kOriginalX = 0;
  static constexpr float kOriginalY = 250;

  static formHelp* instance;

  eng::Ref<eng::Text> label;
  eng::Ref<eng::RectTransform> Base;
  eng::Ref<eng::Button> Button;
  // Where lifted HUD elements go, drawn after the bubble's backdrop.
  eng::Ref<eng::Transform> Holder;
  std::function<void()> OnHelpClosed;
  float OriginalX = 0;
  float OriginalY = 0;
  bool Closing = false;

  void Awake() override;
  void OnDestroy() override;

  // Opens the bubble with `_text` at (CustomX, CustomY) from the screen's
  // centre, kDefault for the default place; only `CloseCollider` lets a tap close it.
  void Show(const std::string& _text, bool CloseCollider, int CustomY, int CustomX);
  // Closes it once: the dialog goes and the hint's close action runs.
  void Close();
  bool IsOpen() const { return open_; }
  // The term of the open hint, else "".
  std::string Term() const { return open_ ? term_ : std::string(); }
  void SetTerm(std::string term) { term_ = std::move(term); }

 private:
  std::string term_;
  bool open_ = false;
};

}  // namespace game
