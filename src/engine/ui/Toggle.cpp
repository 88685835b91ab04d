/*
 * Keeps one on/off state and settles it with an optional group before showing or announcing it.
 * Clicks and both setters go through Set, and the toggle joins its group's list only while active.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace eng {

Toggle::~Toggle() {
  if (ToggleGroup* g = group_.get()) g->Unregister(this);
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
  const bool was = isOn_;
  if (was == on) return;
  // Stored before the group is asked, because AnyTogglesOn must see the new state. Turning off the
  // last toggle of a strict group finds none on and puts isOn_ back to true, so no callback fires.
  isOn_ = on;
  ToggleGroup* g = group_.get();
  if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
    if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
      isOn_ = true;
      g->NotifyToggleOn(*this, notify);
    }
  }
  ShowCheckmark();
  if (notify && isOn_ != was) onValueChanged.Invoke(isOn_);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.get()) old->Unregister(this);
  group_ = group;
  if (group && isActiveAndEnabled()) {
    group->Register(this);
    if (isOn_ && group->isActiveAndEnabled()) group->NotifyToggleOn(*this);
  }
}

void Toggle::ShowCheckmark() {
  if (Graphic* c = checkmark.get()) c->SetTint({1, 1, 1, isOn_ ? 1.0f : 0.0f});
}

void Toggle::OnPointerClick(const PointerEvent& e) {
  if (e.button != 0 || !isActiveAndEnabled() || !IsInteractable() || ScrollDragInProgress()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* g = group_.get()) g->Register(this);
  ShowCheckmark();
}

// group_ is kept, so enabling again rejoins the group, at the end of its list.
void Toggle::OnDisable() {
  Selectable::OnDisable();
  if (ToggleGroup* g = group_.get()) g->Unregister(this);
}

}  // namespace eng
