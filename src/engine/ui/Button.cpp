/*
 * Runs the click actions for pointer clicks and direct calls; only pointer clicks yield to scroll
 * drags.
 */
#include "engine/ui/Button.h"

#include "engine/core/EventSystem.h"

namespace eng {

void Button::Press() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

void Button::OnPointerClick(const PointerEvent& e) {
  if (e.button != 0 || ScrollDragInProgress()) return;
  Press();
}

}  // namespace eng
