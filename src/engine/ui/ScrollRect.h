#pragma once
// A scroll view: moves its content rectangle inside the viewport with the
// mouse wheel (while the pointer is over it) and by dragging, horizontally
// and/or vertically, keeping the content over the viewport when clamped.
// normalizedPosition is 0..1 per axis (0 left/bottom, 1 right/top).

#include "engine/base/Math.h"
#include "engine/base/Rect.h"
#include "engine/core/Component.h"
#include "engine/ui/UIEvent.h"

namespace eng {

class RectTransform;

class ScrollRect : public Component {
 public:
  enum class MovementType { Unrestricted, Clamped };
  // Pointer travel, in screen pixels, before a press becomes a drag.
  static constexpr float kDragThreshold = 10;

  Ref<RectTransform> content;
  // The visible area; the scroll view's own rectangle when null.
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Clamped;
  // Canvas units moved per wheel step.
  float scrollSensitivity = 1;
  UIEvent<Vec2> onValueChanged;

  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 p);
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition().y}); }
  bool dragging() const { return dragging_; }

  // Moves the content by a delta in the viewport's units (kept inside when clamped).
  void ScrollBy(Vec2 delta);

  bool HandlesPointer() const override { return true; }
  void Update() override;
  void OnDisable() override;

 private:
  RectTransform& viewRect() const;
  // Content and viewport bounds in the viewport's space; a content smaller
  // than the view counts as the view's size around its pivot.
  void Bounds(Rect& view, Rect& contentBounds) const;
  Vec2 ClampOffset(Vec2 delta) const;
  void SetContentPosition(Vec2 anchored);
  bool PointerOverMe(Vec2 screen) const;
  bool ScreenToView(Vec2 screen, Vec2& local) const;

  bool pressed_ = false;
  bool dragging_ = false;
  Vec2 pressScreen_;
  Vec2 pressLocal_;
  Vec2 pressContent_;
};

}  // namespace eng
