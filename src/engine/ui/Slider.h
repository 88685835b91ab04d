#pragma once
// A value between a minimum and a maximum (optionally whole numbers), set
// by pressing and dragging the pointer along the slider; it places its fill
// and handle rectangles to show the value.

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace eng {

class RectTransform;

class Slider : public Selectable {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  UIEvent<float> onValueChanged;
  // Stretched from the start to the value (or filled, for a filled image).
  Ref<RectTransform> fillRect;
  // Anchored at the value; its parent is the area the pointer slides over.
  Ref<RectTransform> handleRect;

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  void SetMinValue(float v);
  void SetMaxValue(float v);
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool whole);
  Direction direction() const { return direction_; }
  void SetDirection(Direction d);

  float value() const { return value_; }
  // Clamped to the range (and rounded half to even for whole numbers).
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float t);
  bool dragging() const { return dragging_; }

  // Places the fill and the handle for the current value.
  void UpdateVisuals();

  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnEnable() override;
  void Update() override;

 private:
  void Set(float v, bool notify);
  float Clamp(float v) const;
  // The rectangle the pointer slides over.
  RectTransform& slideArea() const;
  bool vertical() const { return direction_ == Direction::BottomToTop || direction_ == Direction::TopToBottom; }
  bool reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }
  void DragTo(Vec2 screen);

  float min_ = 0, max_ = 1, value_ = 0;
  bool wholeNumbers_ = false;
  Direction direction_ = Direction::LeftToRight;
  bool dragging_ = false;
  float grabOffset_ = 0;  // normalised distance from the handle's centre where it was grabbed
};

}  // namespace eng
