#pragma once
// An orthographic camera: the world height it shows at the reference
// resolution (768 units, y up), and conversions between screen and world.

#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace eng {

class Camera : public Component {
 public:
  static constexpr float kReferenceOrthographicSize = 384.0f;

  // Half the world height shown.
  float orthographicSize = kReferenceOrthographicSize;
  Color backgroundColor = Color::Black();
  bool clearColor = true;
  // Cameras draw in ascending depth.
  float depth = 0;

  Vec3 ScreenToWorldPoint(Vec2 screen) const;
  Vec2 WorldToScreenPoint(Vec3 world) const;
  // Width and height of the world area visible.
  Vec2 viewSize() const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace eng
