/*
 * Shake records a rest position and a fade, Update places the object at a random offset from that
 * rest, and Settle puts it back at the end or on disable. The engine's motion rule adjusts each
 * request first and can reduce it to nothing.
 */
#include "engine/render/CameraShake.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"

namespace eng {

void CameraShake::Shake(float seconds, float strength) {
  const MotionRule& motion = engine().tweens().motion();
  seconds = motion.ShakeSeconds(seconds);
  strength = motion.ShakeStrength(strength);
  if (seconds <= 0 || strength <= 0) return;
  // Taken only when still, and before remaining_ is set: during a shake the position includes an
  // offset.
  if (!shaking()) rest_ = transform().localPosition();
  // The fade runs over the longer of what is left and the new length.
  if (seconds > remaining_) {
    remaining_ = seconds;
    seconds_ = seconds;
  }
  strength_ = std::max(strength_, strength);
}

void CameraShake::Update() {
  const float dt = engine().time().deltaTime;
  if (!shaking() || dt <= 0) return;
  remaining_ -= dt;
  if (remaining_ <= 0) {
    Settle();
    return;
  }
  // Strength 0.4 with 0.5 s left of 2 s reaches 0.1.
  const float reach = strength_ * remaining_ / seconds_;
  const float angle = engine().randomRange(0.0f, 6.2831853f);
  // The square root spreads points evenly over the disc instead of crowding the centre.
  const float distance = reach * std::sqrt(engine().randomRange(0.0f, 1.0f));
  transform().SetLocalPosition(rest_ + Vec3{std::cos(angle) * distance, std::sin(angle) * distance, 0});
}

void CameraShake::OnDisable() {
  if (shaking()) Settle();
}

void CameraShake::Settle() {
  remaining_ = 0;
  seconds_ = 0;
  strength_ = 0;
  transform().SetLocalPosition(rest_);
}

}  // namespace eng
