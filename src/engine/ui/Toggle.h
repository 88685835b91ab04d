#pragma once
// An on/off switch: a click flips it, its check mark shows when on, and it
// may belong to a group that keeps the toggles exclusive.

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace eng {

class ToggleGroup;

class Toggle : public Selectable {
 public:
  UIEvent<bool> onValueChanged;
  // Shown while on (by its tint's alpha).
  Ref<Graphic> checkmark;

  bool isOn() const { return isOn_; }
  // Group rules apply: in an active group that forbids switching off, the
  // last toggle on stays on.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  ToggleGroup* group() const { return group_.get(); }
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(const PointerEvent& e) override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override { ShowCheckmark(); }
  ~Toggle() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void ShowCheckmark();

  bool isOn_ = false;
  Ref<ToggleGroup> group_;
};

}  // namespace eng
