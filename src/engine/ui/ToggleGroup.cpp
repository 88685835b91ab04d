/*
 * Holds plain pointers to the registered toggles and switches off all but one through Toggle::Set,
 * which in turn consults the group. Toggles add and remove themselves.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace eng {

void ToggleGroup::Register(Toggle* t) {
  if (std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) toggles_.push_back(t);
}

void ToggleGroup::Unregister(Toggle* t) { std::erase(toggles_, t); }

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : toggles_)
    if (t->isOn()) out.push_back(t);
  return out;
}

Toggle* ToggleGroup::FirstActiveToggle() const {
  for (Toggle* t : toggles_)
    if (t->isOn()) return t;
  return nullptr;
}

// The toggle passed in must already be on; otherwise the last of the others to go off would find
// none on and stay on.
void ToggleGroup::NotifyToggleOn(Toggle& on, bool sendCallback) {
  auto list = toggles_;  // a callback may change the group
  for (Toggle* t : list)
    if (t != &on) t->Set(false, sendCallback);
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  bool old = allowSwitchOff;
  // Without this the last toggle would turn itself back on.
  allowSwitchOff = true;
  auto list = toggles_;
  for (Toggle* t : list) t->Set(false, sendCallback);
  allowSwitchOff = old;
}

void ToggleGroup::EnsureValidState() {
  if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty()) {
    Toggle* first = toggles_.front();
    first->SetIsOn(true);
    // Set skips this step when the group or the toggle is inactive.
    NotifyToggleOn(*first);
  }
  auto on = ActiveToggles();
  for (size_t i = 1; i < on.size(); ++i) on[i]->SetIsOn(false);
}

}  // namespace eng
