/*
 * Turns anchors, pivot, anchored position and size delta into the Transform's local x and y, and
 * back again when something else moves the Transform. Adopt reads such a move into the anchored
 * position by comparing against the last written value; Apply then writes the computed place. That
 * order matters: applying first would overwrite the move. Sizes are derived from the parents'
 * rectangles on demand, while positions are pushed down the tree, so the world and screen queries
 * sync this element and its ancestors first.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"

namespace eng {

RectTransform& RectTransform::Of(GameObject& object) {
  if (auto* rt = object.GetComponent<RectTransform>()) return *rt;
  auto* rt = object.AddComponent<RectTransform>();
  rt->Initialise();
  return *rt;
}

// Works the anchored position out from where the object already is, so nothing jumps. The flag
// makes a second call, from Of or Awake, do nothing.
void RectTransform::Initialise() {
  if (hasWritten_) return;
  written_ = transform().localPosition().xy();
  anchoredPosition_ = written_ - AnchorReference(parentRect());
  hasWritten_ = true;
}

RectTransform* RectTransform::parentRectTransform() const {
  Transform* p = transform().parent();
  return p ? p->gameObject().GetComponent<RectTransform>() : nullptr;
}

// Looks at the direct parent only; a plain object in between gives a zero rectangle, even with a
// rectangle further up.
Rect RectTransform::parentRect() const {
  const RectTransform* p = parentRectTransform();
  return p ? p->rect() : Rect{};
}

// For a parent 200 wide, anchors 0 to 1, a size delta of -40 and pivot 0.5, the width is 160 and x
// runs from -80 to 80.
Rect RectTransform::RectIn(const Rect& parent) const {
  Vec2 s{parent.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
         parent.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Rect RectTransform::rect() const { return RectIn(parentRect()); }

// The point in the parent's space that the anchored position is measured from: the pivot's share
// of the way between the anchors. Anchors 0.2 and 0.6 with pivot 0.5 give 0.4 of the parent's
// width.
Vec2 RectTransform::AnchorReference(const Rect& p) const {
  Vec2 a{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
         anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
  return {p.x + p.width * a.x, p.y + p.height * a.y};
}

// Const because getters need it too; the fields it changes are mutable. An element driven by its
// canvas is left alone, since its Transform does not follow its anchors.
void RectTransform::Adopt(const Rect& parent) const {
  if (drivenByCanvas_ || !hasWritten_) return;
  Vec2 now = transform().localPosition().xy();
  if (now == written_) return;
  anchoredPosition_ = now - AnchorReference(parent);
  written_ = now;
}

void RectTransform::Apply(const Rect& parent) {
  if (drivenByCanvas_) return;
  Vec2 want = AnchorReference(parent) + anchoredPosition_;
  Vec3 local = transform().localPosition();
  // Writes only on a difference and passes the old z through, leaving depth to the Transform.
  if (local.x != want.x || local.y != want.y) transform().SetLocalPosition({want.x, want.y, local.z});
  written_ = want;
  hasWritten_ = true;
}

void RectTransform::SyncChildren(Transform& t, const Rect& rect) {
  for (Transform* child : t.children()) {
    if (auto* rt = child->gameObject().GetComponent<RectTransform>())
      rt->SyncTreeIn(rect);
    else
      SyncChildren(*child, Rect{});
  }
}

void RectTransform::SyncTreeIn(const Rect& parent) {
  Adopt(parent);
  Apply(parent);
  SyncChildren(transform(), RectIn(parent));
}

void RectTransform::Sync() {
  Rect p = parentRect();
  Adopt(p);
  Apply(p);
}

void RectTransform::SyncTree() { SyncTreeIn(parentRect()); }

// Going from the element up to the root works because each parent rectangle depends on anchors,
// sizes and pivots, not on positions.
void RectTransform::SyncUpwards() const {
  for (Transform* t = &transform(); t; t = t->parent())
    if (auto* rt = t->gameObject().GetComponent<RectTransform>()) rt->Sync();
}

// Callers adopt before they alter a field; otherwise an outside move would be measured against the
// new anchors. A position change alone leaves this element's own rectangle as it was, so the
// children need no sync. A pivot change does shift it, and so counts as a size change.
void RectTransform::Changed(bool sizeChanged) {
  Rect p = parentRect();
  Apply(p);
  if (sizeChanged) SyncChildren(transform(), RectIn(p));
  engine().RequestRedraw();
}

Vec2 RectTransform::anchoredPosition() const {
  Adopt();
  return anchoredPosition_;
}

void RectTransform::SetAnchorMin(Vec2 v) { SetAnchors(v, anchorMax_); }
void RectTransform::SetAnchorMax(Vec2 v) { SetAnchors(anchorMin_, v); }

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  Adopt();
  if (min == anchorMin_ && max == anchorMax_) return;
  anchorMin_ = min;
  anchorMax_ = max;
  Changed(true);
}

void RectTransform::SetPivot(Vec2 v) {
  Adopt();
  if (v == pivot_) return;
  pivot_ = v;
  Changed(true);
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
  Adopt();
  if (v == anchoredPosition_) return;
  anchoredPosition_ = v;
  Changed(false);
}

void RectTransform::SetSizeDelta(Vec2 v) {
  Adopt();
  if (v == sizeDelta_) return;
  sizeDelta_ = v;
  Changed(true);
}

// Solves RectIn for the size delta: a width of 150 in a parent 200 wide with anchors 0 to 1 needs
// a delta of -50.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  Vec2 ps = parentRect().size();
  Vec2 d = sizeDelta_;
  if (axis == Axis::Horizontal)
    d.x = size - ps.x * (anchorMax_.x - anchorMin_.x);
  else
    d.y = size - ps.y * (anchorMax_.y - anchorMin_.y);
  SetSizeDelta(d);
}

void RectTransform::SetFixed(Vec2 anchor, Vec2 position, Vec2 size) {
  Adopt();
  if (anchor == anchorMin_ && anchor == anchorMax_ && anchor == pivot_ && position == anchoredPosition_ &&
      size == sizeDelta_)
    return;
  anchorMin_ = anchorMax_ = pivot_ = anchor;
  anchoredPosition_ = position;
  sizeDelta_ = size;
  Changed(true);
}

void RectTransform::SetStretch(Vec2 insetMin, Vec2 insetMax) {
  Adopt();
  // With insets 10 and 30 and pivot 0.5, the size delta is -40 and the position -10. In a parent
  // spanning 0 to 200 the pivot then sits at 90 and the element covers 10 to 170.
  const Vec2 size{-(insetMin.x + insetMax.x), -(insetMin.y + insetMax.y)};
  const Vec2 position{insetMin.x * (1 - pivot_.x) - insetMax.x * pivot_.x,
                      insetMin.y * (1 - pivot_.y) - insetMax.y * pivot_.y};
  if (anchorMin_ == Vec2{0, 0} && anchorMax_ == Vec2{1, 1} && size == sizeDelta_ && position == anchoredPosition_)
    return;
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  sizeDelta_ = size;
  anchoredPosition_ = position;
  Changed(true);
}

void RectTransform::GetWorldCorners(Vec3 corners[4]) const {
  SyncUpwards();
  Rect r = rect();
  const Mat4& m = transform().localToWorld();
  corners[0] = m.MultiplyPoint({r.x, r.y, 0});
  corners[1] = m.MultiplyPoint({r.x, r.yMax(), 0});
  corners[2] = m.MultiplyPoint({r.xMax(), r.yMax(), 0});
  corners[3] = m.MultiplyPoint({r.xMax(), r.y, 0});
}

void RectTransform::GetScreenCorners(Vec2 corners[4]) const {
  Vec3 world[4];
  GetWorldCorners(world);
  const Canvas* c = canvas();
  // Without a canvas the world x and y stand in for screen pixels.
  for (int i = 0; i < 4; ++i) corners[i] = c ? c->rootCanvas().WorldToScreen(world[i]) : world[i].xy();
}

Rect RectTransform::screenRect() const {
  Vec2 c[4];
  GetScreenCorners(c);
  Vec2 lo = c[0], hi = c[0];
  for (int i = 1; i < 4; ++i) {
    lo = {std::min(lo.x, c[i].x), std::min(lo.y, c[i].y)};
    hi = {std::max(hi.x, c[i].x), std::max(hi.y, c[i].y)};
  }
  return Rect::MinMax(lo, hi);
}

// Meets the line with the plane through the lower-left corner, then solves for the shares of the
// bottom edge u and left edge v. The uv terms keep this right when parent scale and rotation have
// skewed the rectangle. The distance t may be negative, so points behind the origin count as well.
bool RectTransform::Project(Vec3 origin, Vec3 direction, Vec2& normalized) const {
  Vec3 c[4];
  GetWorldCorners(c);
  Vec3 u = c[3] - c[0], v = c[1] - c[0];
  Vec3 n = Vec3::Cross(u, v);
  float nn = Vec3::Dot(n, n);
  float denom = Vec3::Dot(direction, n);
  // The second test scales with both lengths, so it depends on the angle to the plane and not on
  // the size of the element or the direction vector.
  if (nn <= 1e-12f || std::fabs(denom) <= 1e-6f * std::sqrt(nn) * direction.Length()) return false;
  float t = Vec3::Dot(c[0] - origin, n) / denom;
  Vec3 w = origin + direction * t - c[0];
  float uu = Vec3::Dot(u, u), uv = Vec3::Dot(u, v), vv = Vec3::Dot(v, v);
  float wu = Vec3::Dot(w, u), wv = Vec3::Dot(w, v);
  float det = uu * vv - uv * uv;
  if (std::fabs(det) <= 1e-12f) return false;
  normalized = {(wu * vv - wv * uv) / det, (wv * uu - wu * uv) / det};
  return true;
}

bool RectTransform::Intersect(Vec3 origin, Vec3 direction) const {
  Vec2 p;
  // Tolerates rounding, so that a point on the edge still counts as inside.
  constexpr float kEdge = 1e-5f;
  return Project(origin, direction, p) && p.x >= -kEdge && p.x <= 1 + kEdge && p.y >= -kEdge && p.y <= 1 + kEdge;
}

bool RectTransform::ScreenToNormalized(Vec2 screen, Vec2& normalized) const {
  Vec3 origin, direction;
  Canvas::ScreenRay(canvas(), screen, origin, direction);
  return Project(origin, direction, normalized);
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
  Vec3 origin, direction;
  Canvas::ScreenRay(canvas(), screen, origin, direction);
  return Intersect(origin, direction);
}

Canvas* RectTransform::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

}  // namespace eng
