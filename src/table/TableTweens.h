#pragma once
// The few tween shapes the card table uses on transforms: local and world
// moves, Euler turns (shortest way, or beyond 360 degrees) and scales.

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"

namespace game::tweens {

inline eng::Tween MoveLocal(eng::Engine& e, eng::Transform& t, eng::Vec3 to, float seconds) {
  return e.tweens().To(
      &t, [&t] { return t.localPosition(); }, [&t](eng::Vec3 v) { t.SetLocalPosition(v); }, to, seconds);
}

// Turns the local Euler angles to `to`; the shortest way unless beyond360.
inline eng::Tween TurnLocal(eng::Engine& e, eng::Transform& t, eng::Vec3 to, float seconds, bool beyond360) {
  if (!beyond360) {
    const eng::Vec3 from = t.localEulerAngles();
    to = {from.x + eng::DeltaAngle(from.x, to.x), from.y + eng::DeltaAngle(from.y, to.y),
          from.z + eng::DeltaAngle(from.z, to.z)};
  }
  return e.tweens().To(
      &t, [&t] { return t.localEulerAngles(); }, [&t](eng::Vec3 v) { t.SetLocalEulerAngles(v); }, to, seconds);
}

inline eng::Tween TurnWorld(eng::Engine& e, eng::Transform& t, eng::Vec3 to, float seconds) {
  const eng::Vec3 from = t.eulerAngles();
  to = {from.x + eng::DeltaAngle(from.x, to.x), from.y + eng::DeltaAngle(from.y, to.y),
        from.z + eng::DeltaAngle(from.z, to.z)};
  return e.tweens().To(
      &t, [&t] { return t.eulerAngles(); }, [&t](eng::Vec3 v) { t.SetEulerAngles(v); }, to, seconds);
}

// Scale tweens are keyed on the object, so they never count as a turn of its transform.
inline eng::Tween Scale(eng::Engine& e, eng::GameObject& g, eng::Vec3 to, float seconds) {
  eng::Transform& t = g.transform();
  return e.tweens().To(
      &g, [&t] { return t.localScale(); }, [&t](eng::Vec3 v) { t.SetLocalScale(v); }, to, seconds);
}

}  // namespace game::tweens
