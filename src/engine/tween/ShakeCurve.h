#pragma once
// The offsets of a shake or a punch: a chain of steps away from the start
// value and back, ending at offset 0 so the motion ends where it began.

#include <functional>
#include <vector>

#include "engine/base/Math.h"

namespace eng {

// Uniform random float in [lo, hi]; the engine plugs in its seedable generator.
using RandomRange = std::function<float(float lo, float hi)>;

class ShakeCurve {
 public:
  // Steps N = max(2, int(vibrato x duration)). Each offset but the last draws
  // two random numbers, in this order: its angle (the first in [0, 360], the
  // others the previous angle - 180 + [-randomness, randomness]), then its turn
  // about y in [-randomness, randomness]. A vector strength clamps each axis to
  // that axis's strength and rescales the offset to the step's magnitude.
  void BuildShake(float duration, Vec3 strength, bool vectorStrength, int vibrato, float randomness, bool fadeOut,
                  const RandomRange& random);
  // Offsets P, -P x elasticity, P, ... shrinking each step, over fading step lengths.
  void BuildPunch(float duration, Vec3 punch, int vibrato, float elasticity);
  void Clear();

  // Offset from the start value at a time in [0, duration].
  Vec3 Evaluate(float time) const;

  static int StepCount(float duration, int vibrato);
  int Steps() const { return static_cast<int>(offsets_.size()); }
  const std::vector<Vec3>& Offsets() const { return offsets_; }
  // Time at which each step ends; the last one is the duration.
  const std::vector<float>& StepEnds() const { return ends_; }

 private:
  void BuildStepEnds(float duration, int steps, bool fading);

  std::vector<Vec3> offsets_;
  std::vector<float> ends_;
  bool easedSteps_ = false;
};

}  // namespace eng
