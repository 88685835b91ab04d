#pragma once
// Turns its object at a constant rate, in degrees per second about each axis.

#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace game {

class Rotate : public eng::Component {
 public:
  eng::Vec3 RotateDir;

  void Update() override;
};

}  // namespace game
