#pragma once
// The rectangle of a UI element, beside its object's Transform: anchors in
// the parent's rectangle, a pivot, an anchored position and a size delta.
// It drives the local x and y of the Transform (z, rotation and scale stay
// the Transform's own); when something else moves the Transform, the
// anchored position follows the move. Added to an object, it keeps the
// object where it was.

#include "engine/base/Math.h"
#include "engine/base/Rect.h"
#include "engine/core/Component.h"

namespace eng {

class Canvas;

class RectTransform : public Component {
 public:
  enum class Axis { Horizontal, Vertical };

  // The rectangle transform of an object, added when it has none.
  static RectTransform& Of(GameObject& object);

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 anchoredPosition() const;
  Vec2 sizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(Vec2 v);
  void SetAnchorMax(Vec2 v);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 v);
  void SetAnchoredPosition(Vec2 v);
  void SetAnchoredPositionX(float x) { SetAnchoredPosition({x, anchoredPosition().y}); }
  void SetAnchoredPositionY(float y) { SetAnchoredPosition({anchoredPosition().x, y}); }
  void SetSizeDelta(Vec2 v);
  // Sets the width or height, whatever the anchors stretch.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Point anchors at one spot, pivot there too, with the given position and size.
  void SetFixed(Vec2 anchor, Vec2 position, Vec2 size);
  // Anchors stretched over the parent, inset by the given margins (left, bottom) and (right, top).
  void SetStretch(Vec2 insetMin = {}, Vec2 insetMax = {});

  // The rectangle in this element's own space, relative to its pivot.
  Rect rect() const;
  Vec2 size() const { return rect().size(); }
  // The parent's rectangle (zero-sized at the origin without a parent rectangle).
  Rect parentRect() const;
  RectTransform* parentRectTransform() const;

  // Corners in world space: lower-left, upper-left, upper-right, lower-right.
  void GetWorldCorners(Vec3 corners[4]) const;
  // The same corners in screen pixels, through the canvas.
  void GetScreenCorners(Vec2 corners[4]) const;
  // The smallest screen rectangle holding the corners.
  Rect screenRect() const;
  // Where a line meets the element's plane, in rectangle-normalised units
  // (0..1 across the rectangle); false when the line runs along the plane or
  // the rectangle has collapsed (scale 0).
  bool Project(Vec3 origin, Vec3 direction, Vec2& normalized) const;
  // Whether the line meets the plane inside the rectangle (edges included).
  bool Intersect(Vec3 origin, Vec3 direction) const;
  bool ContainsScreenPoint(Vec2 screen) const;
  // Normalised position (0..1 across the rectangle, unclamped) of a screen
  // point in this rectangle; false if it cannot be projected.
  bool ScreenToNormalized(Vec2 screen, Vec2& normalized) const;
  static bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screen) {
    return rect.ContainsScreenPoint(screen);
  }

  // The nearest canvas at or above this element, or null.
  Canvas* canvas() const;

  // Brings the Transform's local x, y in line with the rectangle (after
  // adopting any outside move); the canvas does this for all of its elements.
  void Sync();
  // Sync of this element and every element below it.
  void SyncTree();

  void Awake() override { Initialise(); }

 private:
  friend class Canvas;
  // Takes the Transform's place as the anchored position, once.
  void Initialise();
  Rect RectIn(const Rect& parent) const;
  Vec2 AnchorReference(const Rect& parent) const;
  void Adopt(const Rect& parent) const;
  void Apply(const Rect& parent);
  void Adopt() const { Adopt(parentRect()); }
  void Apply() { Apply(parentRect()); }
  void SyncTreeIn(const Rect& parent);
  static void SyncChildren(Transform& t, const Rect& rect);
  // Sync of this element and the elements above it, so world positions are current.
  void SyncUpwards() const;
  void Changed(bool sizeChanged);

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  mutable Vec2 anchoredPosition_{};
  Vec2 sizeDelta_{100, 100};
  mutable Vec2 written_{};
  mutable bool hasWritten_ = false;
  bool drivenByCanvas_ = false;
};

}  // namespace eng
