#pragma once
// Shakes the object it sits on (a camera) about where it rests: each frame a
// random offset in the view plane, as large as the strength and fading to
// nothing over the shake's length, then the object is back where it was. A
// new shake while one runs keeps the stronger and the longer of the two.
// Game time: a paused game holds the camera still.

#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace eng {

class CameraShake : public Component {
 public:
  // `strength` in world units (at most this far from the rest position).
  void Shake(float seconds, float strength);
  bool shaking() const { return remaining_ > 0; }

  void Update() override;
  void OnDisable() override;

 private:
  void Settle();

  Vec3 rest_{};
  float seconds_ = 0;
  float remaining_ = 0;
  float strength_ = 0;
};

}  // namespace eng
