#pragma once
// Base of the widgets that take input: an interactable flag (also switched
// off by the canvas groups above), the pointer states normal, highlighted,
// pressed and disabled, and a colour tint for each state put on the target
// graphic (and any graphics tinted along with it) at once.

#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace eng {

class Graphic;
class RectTransform;

class Selectable : public Component {
 public:
  enum class State { Normal, Highlighted, Pressed, Disabled };
  enum class Transition { None, ColorTint };
  struct ColorBlock {
    Color normal = Color::White();
    Color highlighted{0.96f, 0.96f, 0.96f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
  };

  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);
  // Interactable, and no canvas group above forbids it.
  bool IsInteractable() const;

  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  // The graphic tinted by the states; the object's own graphic when null.
  Ref<Graphic> targetGraphic;
  Graphic* graphic() const;
  // Further graphics that take the same tint, such as a button's caption.
  std::vector<Ref<Graphic>> alsoTinted;
  RectTransform& rectTransform() const;

  State state() const;
  bool isPointerInside() const { return pointerInside_; }
  bool isPointerDown() const { return pointerDown_; }

  bool HandlesPointer() const override { return true; }
  void OnPointerEnter(const PointerEvent& e) override;
  void OnPointerExit(const PointerEvent& e) override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 protected:
  // Puts the tint of the current state on the target graphic.
  void ApplyState();
  // True while a scroll view above this widget is being dragged, so a
  // release at the end of the drag is no click.
  bool ScrollDragInProgress() const;

 private:
  bool interactable_ = true;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
};

}  // namespace eng
