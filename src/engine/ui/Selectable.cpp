/*
 * Derives one state from the interactable flag, the canvas groups and the pointer flags, and puts
 * its colour on the target and extra graphics. The pointer events only record flags; ApplyState
 * then recomputes the tint from scratch. Update repeats this each frame, which picks up changes in
 * a canvas group or in the public colours that raise no event here. Subclasses overriding these
 * handlers need to call the base versions to keep the flags right.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace eng {

void Selectable::SetInteractable(bool on) {
  if (on == interactable_) return;
  interactable_ = on;
  // Can be set before the component is on an object; OnEnable applies the tint later.
  if (hasGameObject()) ApplyState();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::Resolve(transform()).interactable; }

Graphic* Selectable::graphic() const {
  if (Graphic* g = targetGraphic.get()) return g;
  return GetComponent<Graphic>();
}

RectTransform& Selectable::rectTransform() const { return RectTransform::Of(gameObject()); }

// The order is the priority: a disabled widget ignores the pointer flags, and a held one stays
// pressed even after the pointer leaves it.
Selectable::State Selectable::state() const {
  if (!IsInteractable()) return State::Disabled;
  if (pointerDown_) return State::Pressed;
  if (pointerInside_) return State::Highlighted;
  return State::Normal;
}

void Selectable::ApplyState() {
  if (transition != Transition::ColorTint) return;
  Graphic* g = graphic();
  if (!g) return;
  Color c = colors.normal;
  switch (state()) {
    case State::Normal:
      break;
    case State::Highlighted:
      c = colors.highlighted;
      break;
    case State::Pressed:
      c = colors.pressed;
      break;
    case State::Disabled:
      c = colors.disabled;
      break;
  }
  float k = colors.colorMultiplier;
  // The multiplier scales alpha too: the default disabled alpha of 0.5 becomes 1 with a multiplier
  // of 2.
  const Color tint{c.r * k, c.g * k, c.b * k, c.a * k};
  g->SetTint(tint);
  for (const Ref<Graphic>& extra : alsoTinted)
    if (Graphic* e = extra.get()) e->SetTint(tint);
}

bool Selectable::ScrollDragInProgress() const {
  // Starts at the parent, so a scroll view on this same object is not considered.
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (auto* s = t->gameObject().GetComponent<ScrollRect>(); s && s->dragging()) return true;
  return false;
}

void Selectable::OnPointerEnter(const PointerEvent&) {
  pointerInside_ = true;
  ApplyState();
}

void Selectable::OnPointerExit(const PointerEvent&) {
  pointerInside_ = false;
  ApplyState();
}

void Selectable::OnPointerDown(const PointerEvent& e) {
  if (e.button == 0) pointerDown_ = true;
  ApplyState();
}

void Selectable::OnPointerUp(const PointerEvent& e) {
  if (e.button == 0) pointerDown_ = false;
  ApplyState();
}

void Selectable::OnEnable() { ApplyState(); }

void Selectable::OnDisable() {
  // Forgets the pointer, so the widget does not come back highlighted or pressed when enabled
  // again.
  pointerInside_ = false;
  pointerDown_ = false;
  if (transition == Transition::ColorTint)
    if (Graphic* g = graphic()) {
      g->SetTint(Color::White());
      for (const Ref<Graphic>& extra : alsoTinted)
        if (Graphic* e = extra.get()) e->SetTint(Color::White());
    }
}

void Selectable::Update() { ApplyState(); }

}  // namespace eng
