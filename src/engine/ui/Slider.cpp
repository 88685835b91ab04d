/*
 * Keeps a value within two limits and maps it to a fraction of the track, which positions the fill
 * and handle through their anchors. Changes of value pass through Set, which clamps, updates the
 * visuals and then notifies. A press starts a drag that Update continues from the polled mouse,
 * with DragTo turning the pointer position back into a value.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/MathFn.h"

namespace eng {

float Slider::Clamp(float v) const {
  // The limits may be given in reverse order, while std::clamp requires the lower one first.
  float lo = std::min(min_, max_), hi = std::max(min_, max_);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers_) v = static_cast<float>(MathFn::RoundHalfEven(v));
  return v;
}

void Slider::Set(float v, bool notify) {
  v = Clamp(v);
  if (v == value_) {
    // An unchanged value can still need a new position: 5 sits at 0.5 in 0..10 but at 0.25 once
    // the maximum is 20.
    UpdateVisuals();
    return;
  }
  value_ = v;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::SetMinValue(float v) {
  min_ = v;
  // Passing the value through Set again notifies listeners only if the new limit altered it.
  Set(value_, true);
}

void Slider::SetMaxValue(float v) {
  max_ = v;
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  Set(value_, true);
}

void Slider::SetDirection(Direction d) {
  direction_ = d;
  UpdateVisuals();
}

float Slider::normalizedValue() const {
  // Equal limits would otherwise divide by zero.
  if (std::fabs(max_ - min_) < 1e-6f) return 0;
  return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) { SetValue(min_ + (max_ - min_) * std::clamp(t, 0.0f, 1.0f)); }

void Slider::UpdateVisuals() {
  const int axis = vertical() ? 1 : 0;
  const float t = normalizedValue();
  auto setAxis = [axis](Vec2& v, float x) { (axis == 0 ? v.x : v.y) = x; };
  if (RectTransform* fill = fillRect.get()) {
    Vec2 lo{0, 0}, hi{1, 1};
    auto* image = fill->GetComponent<Image>();
    if (image && image->type() == Image::Type::Filled) {
      // A filled image shows the fraction itself, so its anchors stay at the full area.
      image->SetFillAmount(t);
    } else if (reversed()) {
      // A reversed fill grows from the far end: a fraction of 0.3 spans the anchors 0.7 to 1.
      setAxis(lo, 1 - t);
    } else {
      setAxis(hi, t);
    }
    if (fill->anchorMin() != lo || fill->anchorMax() != hi) fill->SetAnchors(lo, hi);
  }
  if (RectTransform* handle = handleRect.get()) {
    Vec2 lo{0, 0}, hi{1, 1};
    float at = reversed() ? 1 - t : t;
    // Both anchors meet at one point along the slide axis and stay stretched across it.
    setAxis(lo, at);
    setAxis(hi, at);
    if (handle->anchorMin() != lo || handle->anchorMax() != hi) handle->SetAnchors(lo, hi);
  }
}

RectTransform& Slider::slideArea() const {
  if (RectTransform* h = handleRect.get())
    if (RectTransform* p = h->parentRectTransform()) return *p;
  if (RectTransform* f = fillRect.get())
    if (RectTransform* p = f->parentRectTransform()) return *p;
  return rectTransform();
}

void Slider::DragTo(Vec2 screen) {
  Vec2 n;
  if (!slideArea().ScreenToNormalized(screen, n)) return;
  float t = (vertical() ? n.y : n.x) + grabOffset_;
  // Mirrored after the grab offset is added, because that offset is measured along the track and
  // not along the value.
  if (reversed()) t = 1 - t;
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(const PointerEvent& e) {
  Selectable::OnPointerDown(e);
  if (e.button != 0 || !IsInteractable()) return;
  dragging_ = true;
  // A press beside the handle keeps this zero, so the value jumps to the pointer.
  grabOffset_ = 0;
  // Grabbing the handle keeps it under the pointer instead of jumping.
  if (RectTransform* h = handleRect.get(); h && h->ContainsScreenPoint(e.position)) {
    // With the handle's centre at 0.50 and the pointer at 0.53 the offset is -0.03, and DragTo
    // arrives at 0.50 again.
    Vec2 hn, pn;
    Vec3 c[4];
    h->GetWorldCorners(c);
    Vec3 centre = (c[0] + c[2]) * 0.5f;
    Vec2 cs = h->canvas() ? h->canvas()->rootCanvas().WorldToScreen(centre) : centre.xy();
    if (slideArea().ScreenToNormalized(cs, hn) && slideArea().ScreenToNormalized(e.position, pn))
      grabOffset_ = vertical() ? hn.y - pn.y : hn.x - pn.x;
  }
  DragTo(e.position);
}

void Slider::OnPointerUp(const PointerEvent& e) {
  Selectable::OnPointerUp(e);
  if (e.button == 0) dragging_ = false;
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

void Slider::Update() {
  Selectable::Update();
  if (!dragging_) return;
  Input& in = engine().input();
  // Polling the button ends the drag even if no OnPointerUp reaches this slider.
  if (!in.GetMouseButton(0) || !IsInteractable()) {
    dragging_ = false;
    return;
  }
  DragTo(in.mousePosition());
}

}  // namespace eng
