#pragma once
// A push button: runs its click actions when the primary button is pressed
// and released over it while it is interactable.

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace eng {

class Button : public Selectable {
 public:
  UIEvent<> onClick;

  // Runs the click actions as a click would (nothing when not interactable).
  void Press();

  void OnPointerClick(const PointerEvent& e) override;
};

}  // namespace eng
