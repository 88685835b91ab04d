/*
 * Scrolls by changing the content's anchored position, based on the content and viewport bounds
 * measured in the viewport's local space. Wheel steps, drags and direct calls all end in
 * SetContentPosition, which raises onValueChanged only when the position differs. Wheel and drag
 * moves are first corrected by ClampOffset, while SetNormalizedPosition limits its own input.
 * Update polls the mouse and takes a press through the drag threshold to a drag, and OnDisable
 * abandons one that is under way.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {
constexpr float kSlack = 0.001f;
float& Axis(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float AxisOf(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

RectTransform& ScrollRect::viewRect() const {
  if (RectTransform* v = viewport.get()) return *v;
  return RectTransform::Of(gameObject());
}

void ScrollRect::Bounds(Rect& view, Rect& bounds) const {
  RectTransform& vr = viewRect();
  view = vr.rect();
  RectTransform* c = content.get();
  if (!c) {
    bounds = view;
    return;
  }
  Vec3 corners[4];
  c->GetWorldCorners(corners);
  Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  // Every corner is converted, since a rotated or mirrored content can have its extremes at any of
  // them.
  for (Vec3 w : corners) {
    Vec2 p = vr.transform().InverseTransformPoint(w).xy();
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  Vec2 size = hi - lo, centre = (lo + hi) * 0.5f;
  Vec2 pivot = c->pivot();
  for (int a = 0; a < 2; ++a) {
    float excess = AxisOf(view.size(), a) - AxisOf(size, a);
    if (excess > 0) {
      // Grows a small content to the view's size without moving its pivot edge. With a view of
      // 0..100, a content of 0..40 and pivot 0, the excess is 60 and the centre moves from 20 to
      // 50, giving bounds of 0..100.
      Axis(centre, a) -= excess * (AxisOf(pivot, a) - 0.5f);
      Axis(size, a) = AxisOf(view.size(), a);
    }
  }
  bounds = Rect::MinMax(centre - size * 0.5f, centre + size * 0.5f);
}

Vec2 ScrollRect::ClampOffset(Vec2 delta) const {
  Vec2 offset{};
  if (movementType == MovementType::Unrestricted) return offset;
  Rect view, bounds;
  Bounds(view, bounds);
  Vec2 min = bounds.min() + delta, max = bounds.max() + delta;
  const bool on[2] = {horizontal, vertical};
  for (int a = 0; a < 2; ++a) {
    if (!on[a]) continue;
    float maxOffset = AxisOf(view.max(), a) - AxisOf(max, a);
    float minOffset = AxisOf(view.min(), a) - AxisOf(min, a);
    // A negative value means the move would open a gap at the low edge. With a view of 0..100,
    // bounds of -50..150 and a delta of 70, the low edge would land at 20, so the offset is -20
    // and the content moves by only 50.
    if (minOffset < -kSlack)
      Axis(offset, a) = minOffset;
    else if (maxOffset > kSlack)
      Axis(offset, a) = maxOffset;
  }
  return offset;
}

void ScrollRect::SetContentPosition(Vec2 anchored) {
  RectTransform* c = content.get();
  if (!c || c->anchoredPosition() == anchored) return;
  c->SetAnchoredPosition(anchored);
  onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::ScrollBy(Vec2 delta) {
  RectTransform* c = content.get();
  if (!c) return;
  if (!horizontal) delta.x = 0;
  if (!vertical) delta.y = 0;
  Vec2 pos = c->anchoredPosition() + delta;
  pos += ClampOffset(delta);
  SetContentPosition(pos);
}

Vec2 ScrollRect::normalizedPosition() const {
  Rect view, bounds;
  Bounds(view, bounds);
  Vec2 out;
  for (int a = 0; a < 2; ++a) {
    float hidden = AxisOf(bounds.size(), a) - AxisOf(view.size(), a);
    float fromMin = AxisOf(view.min(), a) - AxisOf(bounds.min(), a);
    // With nothing hidden the division is avoided and the result is 0 or 1. Otherwise 200 units
    // hidden with 50 of them below the view's low edge give 0.25.
    Axis(out, a) = hidden <= kSlack ? (fromMin > kSlack ? 1.0f : 0.0f) : std::clamp(fromMin / hidden, 0.0f, 1.0f);
  }
  return out;
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
  RectTransform* c = content.get();
  if (!c) return;
  Rect view, bounds;
  Bounds(view, bounds);
  Vec2 pos = c->anchoredPosition();
  for (int a = 0; a < 2; ++a) {
    float hidden = AxisOf(bounds.size(), a) - AxisOf(view.size(), a);
    // The inverse of normalizedPosition: 200 hidden units and a wish of 0.25 put the content's low
    // edge 50 below the view's.
    float wantMin = AxisOf(view.min(), a) - std::clamp(AxisOf(p, a), 0.0f, 1.0f) * std::max(0.0f, hidden);
    Axis(pos, a) += wantMin - AxisOf(bounds.min(), a);
  }
  SetContentPosition(pos);
}

bool ScrollRect::PointerOverMe(Vec2 screen) const {
  GameObject* h = engine().events().HandlerAt(screen);
  return h && h->transform().IsChildOf(&transform());
}

bool ScrollRect::ScreenToView(Vec2 screen, Vec2& local) const {
  Vec2 n;
  RectTransform& vr = viewRect();
  if (!vr.ScreenToNormalized(screen, n)) return false;
  Rect r = vr.rect();
  local = {r.x + n.x * r.width, r.y + n.y * r.height};
  return true;
}

void ScrollRect::Update() {
  RectTransform* c = content.get();
  if (!c) return;
  Input& in = engine().input();
  Vec2 mouse = in.mousePosition();

  Vec2 wheel = in.mouseScrollDelta();
  if (wheel != Vec2{} && !dragging_ && PointerOverMe(mouse)) {
    Vec2 d{wheel.x, -wheel.y};
    if (vertical && !horizontal) {
      // With a single axis enabled, the stronger wheel component drives it, so a sideways wheel
      // can still scroll a vertical list.
      if (std::fabs(d.x) > std::fabs(d.y)) d.y = d.x;
      d.x = 0;
    }
    if (horizontal && !vertical) {
      if (std::fabs(d.y) > std::fabs(d.x)) d.x = d.y;
      d.y = 0;
    }
    ScrollBy(d * scrollSensitivity);
  }

  // ScreenToView comes last because it writes pressLocal_, which must not change unless a press
  // really begins.
  if (in.GetMouseButtonDown(0) && !pressed_ && PointerOverMe(mouse) && ScreenToView(mouse, pressLocal_)) {
    pressed_ = true;
    pressScreen_ = mouse;
    pressContent_ = c->anchoredPosition();
  }
  if (!pressed_) return;
  if (!in.GetMouseButton(0)) {
    pressed_ = dragging_ = false;
    return;
  }
  // Once set, the drag lasts until release, even if the pointer returns to where it was pressed.
  if (!dragging_ && (mouse - pressScreen_).Length() >= kDragThreshold) dragging_ = true;
  Vec2 local;
  if (dragging_ && ScreenToView(mouse, local)) {
    Vec2 d = local - pressLocal_;
    if (!horizontal) d.x = 0;
    if (!vertical) d.y = 0;
    Vec2 pos = pressContent_ + d;
    // The target is computed from the press point instead of being accumulated, so content held at
    // an edge stays in step with the pointer. ClampOffset expects a move from the current
    // position, hence the subtraction.
    pos += ClampOffset(pos - c->anchoredPosition());
    SetContentPosition(pos);
  }
}

// Without this, dragging() would stay true while disabled, and a press could resume from an
// outdated start point.
void ScrollRect::OnDisable() { pressed_ = dragging_ = false; }

}  // namespace eng
