/*
 * Moves Scale up or down by Speed times the frame time, turning round at either limit, and writes
 * it to the transform every frame.
 */
#include "ui/ScaleUpDown.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace game {

void ScaleUpDown::Awake() { Scale = transform().localScale(); }

void ScaleUpDown::Update() {
  if (!Active) {
    const float rest = PadraoMin ? MinValue : MaxValue;
    Scale = {rest, rest, rest};
  }
  const float step = engine().time().deltaTime * Speed;
  if (UpDown == kShrinking) {
    Scale = Scale - eng::Vec3(step, step, step);
    // Clamping stops a long frame from overshooting: 0.905 less 0.02 becomes 0.9, not 0.885. Only
    // x is tested; the clamp makes all three axes equal.
    if (Scale.x < MinValue) {
      Scale = {MinValue, MinValue, MinValue};
      UpDown = kGrowing;
    }
  } else {
    Scale = Scale + eng::Vec3(step, step, step);
    if (Scale.x > MaxValue) {
      Scale = {MaxValue, MaxValue, MaxValue};
      UpDown = kShrinking;
    }
  }
  transform().SetLocalScale(Scale);
}

}  // namespace game
