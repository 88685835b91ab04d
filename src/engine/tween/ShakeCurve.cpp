/*
 * Precomputes the offsets of a shake or punch and interpolates between them. Both builders clear
 * the old data, let BuildStepEnds fill the step end times, then push one offset per step, the last
 * being zero. Evaluate relies on offsets_ and ends_ having equal length: it finds the step
 * containing the time and blends from the previous offset to that step's own. Shakes move linearly
 * within a step, while punches slow down towards its end.
 */
#include "engine/tween/ShakeCurve.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

Vec3 ClampLength(Vec3 v, float maxLength) {
  float length = v.Length();
  if (length <= maxLength || length <= 0.0f) return v;
  return v * (maxLength / length);
}

// The absolute value keeps the lower bound below the upper one when a strength is negative, as
// std::clamp requires.
float Clamp(float v, float limit) { return std::clamp(v, -std::fabs(limit), std::fabs(limit)); }

}  // namespace

int ShakeCurve::StepCount(float duration, int vibrato) {
  // Truncates, so a vibrato of 10 over 0.5 s gives 5 steps. The minimum of 2 leaves one real
  // offset before the closing zero.
  return std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
}

void ShakeCurve::BuildStepEnds(float duration, int steps, bool fading) {
  ends_.clear();
  ends_.reserve(static_cast<std::size_t>(steps));
  offsets_.reserve(static_cast<std::size_t>(steps));
  const float d = std::max(0.0f, duration);
  // Fading steps have weights 1, 2, 3 and so on. Four steps over 1 s have a total of 10 and end at
  // 0.1, 0.3, 0.6 and 1.
  const float total = fading ? steps * (steps + 1) * 0.5f : static_cast<float>(steps);
  float weight = 0.0f;
  for (int i = 0; i < steps; ++i) {
    weight += fading ? static_cast<float>(i + 1) : 1.0f;
    // The last end is set to the duration itself, so rounding cannot leave it slightly off.
    ends_.push_back(i == steps - 1 ? d : d * (weight / total));
  }
}

void ShakeCurve::BuildShake(float duration, Vec3 strength, bool vectorStrength, int vibrato, float randomness,
                            bool fadeOut, const RandomRange& random) {
  Clear();
  easedSteps_ = false;
  const int steps = StepCount(duration, vibrato);
  BuildStepEnds(duration, steps, fadeOut);
  const float full = vectorStrength ? strength.Length() : std::fabs(strength.x);
  const float drop = fadeOut ? full / static_cast<float>(steps) : 0.0f;
  float magnitude = full;
  float angle = 0.0f;
  for (int i = 0; i < steps - 1; ++i) {
    // Subtracting 180 degrees throws each offset to roughly the opposite side of the one before.
    angle = (i == 0) ? random(0.0f, 360.0f) : angle - 180.0f + random(-randomness, randomness);
    const float turn = random(-randomness, randomness) * kDeg2Rad;
    const float a = angle * kDeg2Rad;
    const Vec3 flat{magnitude * std::cos(a), magnitude * std::sin(a), 0.0f};
    // Turning about y splits the x part between x and z, so the offset keeps its length.
    Vec3 offset{flat.x * std::cos(turn), flat.y, -flat.x * std::sin(turn)};
    if (vectorStrength) {
      offset = {Clamp(offset.x, strength.x), Clamp(offset.y, strength.y), Clamp(offset.z, strength.z)};
      const float length = offset.Length();
      if (length > 1e-9f) {
        offset = offset * (magnitude / length);
      } else {
        // Every axis that moved has no strength: move along the strength instead.
        offset = strength.Normalized() * (std::cos(a) >= 0.0f ? magnitude : -magnitude);
      }
    }
    offsets_.push_back(offset);
    // With a strength of 8 and four fading steps the magnitudes are 8, 6 and 4, followed by the
    // closing zero.
    magnitude -= drop;
  }
  offsets_.push_back(Vec3{});
}

void ShakeCurve::BuildPunch(float duration, Vec3 punch, int vibrato, float elasticity) {
  Clear();
  easedSteps_ = true;
  const int steps = StepCount(duration, vibrato);
  BuildStepEnds(duration, steps, true);
  const float full = punch.Length();
  const float e = std::clamp(elasticity, 0.0f, 1.0f);
  for (int i = 0; i < steps - 1; ++i) {
    // A punch of length 10 with 5 steps and elasticity 0.5 gives 10, -4, 6, -2 and 0 along its
    // direction.
    const float magnitude = full - full * static_cast<float>(i) / static_cast<float>(steps);
    if (i == 0)
      offsets_.push_back(punch);
    else if (i % 2 == 1)
      offsets_.push_back(ClampLength(-punch, magnitude * e));
    else
      offsets_.push_back(ClampLength(punch, magnitude));
  }
  offsets_.push_back(Vec3{});
}

void ShakeCurve::Clear() {
  offsets_.clear();
  ends_.clear();
}

Vec3 ShakeCurve::Evaluate(float time) const {
  if (offsets_.empty()) return {};
  // Picks the first step ending after the time. At or past the duration there is none, and the
  // last offset, zero, is returned; this also covers a zero duration.
  auto it = std::upper_bound(ends_.begin(), ends_.end(), time);
  if (it == ends_.end()) return offsets_.back();
  const auto i = static_cast<std::size_t>(it - ends_.begin());
  const float begin = i == 0 ? 0.0f : ends_[i - 1];
  const float length = ends_[i] - begin;
  float f = length > 0.0f ? (time - begin) / length : 1.0f;
  f = std::clamp(f, 0.0f, 1.0f);
  // Eases out: halfway through a step, 0.5 becomes 0.75.
  if (easedSteps_) f = f * (2.0f - f);
  const Vec3 from = i == 0 ? Vec3{} : offsets_[i - 1];
  return Vec3::Lerp(from, offsets_[i], f);
}

}  // namespace eng
