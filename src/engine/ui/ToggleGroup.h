#pragma once
// Makes toggles exclusive: turning one on turns the others off. Unless
// switching off is allowed, the last toggle on cannot be turned off by the
// player, and a group left with none on turns its first toggle on when it
// starts or is enabled.

#include <vector>

#include "engine/core/Component.h"

namespace eng {

class Toggle;

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  bool AnyTogglesOn() const;
  // The toggles that are on, in the order they joined.
  std::vector<Toggle*> ActiveToggles() const;
  Toggle* FirstActiveToggle() const;
  void SetAllTogglesOff(bool sendCallback = true);
  // Turns `on` the only toggle on.
  void NotifyToggleOn(Toggle& on, bool sendCallback = true);
  // With switching off forbidden: one toggle on, the first if none.
  void EnsureValidState();
  const std::vector<Toggle*>& toggles() const { return toggles_; }

  void Start() override { EnsureValidState(); }
  void OnEnable() override { EnsureValidState(); }

 private:
  friend class Toggle;
  void Register(Toggle* t);
  void Unregister(Toggle* t);
  std::vector<Toggle*> toggles_;
};

}  // namespace eng
