/*
 * Small float and integer helpers for movement and value mapping. Both SmoothDamp overloads take
 * their coefficients from MakeDampStep and keep no state but the velocity the caller passes back
 * in on the next step. PingPong builds on Repeat, and Repeat and InverseLerp end in a clamp that
 * absorbs rounding error or out-of-range input.
 */
#include "engine/util/MathFn.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// The spring's coefficients for one step of critically damped smoothing.
struct DampStep {
  float omega, decay, maxChange;
};
DampStep MakeDampStep(float smoothTime, float maxSpeed, float deltaTime) {
  const float st = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / st;
  const float x = omega * deltaTime;
  return {omega, 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x), maxSpeed * st};
}
}  // namespace

float MathFn::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                         float deltaTime) {
  const DampStep d = MakeDampStep(smoothTime, maxSpeed, deltaTime);
  const float omega = d.omega, e = d.decay, maxChange = d.maxChange;
  // Needs maxSpeed of zero or more, since std::clamp requires ordered bounds.
  const float change = std::clamp(current - target, -maxChange, maxChange);
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * e;
  float out = (current - change) + (change + temp) * e;
  // True when the step has passed the target from either side; snapping also drops the velocity so
  // the next step does not swing back.
  if ((target - current > 0.0f) == (out > target)) {
    out = target;
    velocity = 0;
  }
  return out;
}

Vec3 MathFn::SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed, float deltaTime) {
  const DampStep d = MakeDampStep(smoothTime, maxSpeed, deltaTime);
  const float omega = d.omega, e = d.decay, maxChange = d.maxChange;
  Vec3 change = current - target;
  const float length = change.Length();
  // Scaling the whole vector keeps its direction, which clamping each axis would not.
  if (length > maxChange) change = change * (maxChange / length);
  const Vec3 temp = (velocity + change * omega) * deltaTime;
  velocity = (velocity - temp * omega) * e;
  Vec3 out = (current - change) + (change + temp) * e;
  if (Vec3::Dot(target - current, out - target) > 0.0f) {
    out = target;
    velocity = {};
  }
  return out;
}

int MathFn::RoundHalfEven(double value) {
  if (std::isnan(value)) return 0;
  const double floor = std::floor(value);
  const double fraction = value - floor;
  double rounded = floor;
  // 2.5 has the even floor 2 and stays 2, while 3.5 goes to 4. For -2.5 the floor is -3 and fmod
  // gives -1, hence the test against zero, and the result is -2.
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0)) rounded = floor + 1.0;
  // Saturates before the cast, because converting an out-of-range double to int is undefined.
  if (rounded >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (rounded <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(rounded);
}

float MathFn::Clamp(float value, float min, float max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

int MathFn::Clamp(int value, int min, int max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

float MathFn::InverseLerp(float a, float b, float value) {
  // Avoids dividing by zero. Reversed ends work: a 10, b 0 and value 2.5 give 0.75.
  if (a == b) return 0.0f;
  return Clamp01((value - a) / (b - a));
}

bool MathFn::Approximately(float a, float b) {
  // The tiny floor matters because the comparison is strict: two zeros would otherwise have
  // tolerance 0 and count as different.
  const float tolerance =
      std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8.0f);
  return std::fabs(b - a) < tolerance;
}

float MathFn::MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float MathFn::PingPong(float t, float length) {
  // With length 2, t = 3 stays 3 in the period of 4 and folds back to 1.
  t = Repeat(t, length * 2.0f);
  return length - std::fabs(t - length);
}

float MathFn::Repeat(float t, float length) {
  if (length == 0.0f) return 0.0f;
  // Floor rather than truncation makes negative input wrap upwards: t = -1 with length 4 gives 3.
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

}  // namespace eng
