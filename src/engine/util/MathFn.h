#pragma once
// Scalar helpers in the game engine's conventions: rounding half to even,
// clamped interpolation and critically damped smoothing.

#include <limits>

#include "engine/base/Math.h"

namespace eng {

class MathFn {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // Critically damped approach of current to target; updates velocity.
  // The step never overshoots the target and moves at most maxSpeed.
  static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                          float deltaTime);
  // As above for vectors: the change is clamped by length, overshoot is judged along the path.
  static Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed, float deltaTime);

  // Nearest whole number, halves to the even neighbour; saturates at the int range, NaN gives 0.
  static int RoundHalfEven(double value);
  static int RoundToInt(float value) { return RoundHalfEven(value); }

  static float Clamp(float value, float min, float max);
  static int Clamp(int value, int min, int max);
  static float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
  // Interpolation with t clamped to [0, 1].
  static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  // Where value lies between a and b, clamped to [0, 1]; 0 when a equals b.
  static float InverseLerp(float a, float b, float value);
  // Equal within a relative tolerance of 1e-6 (or a few float epsilons near zero).
  static bool Approximately(float a, float b);
  static float MoveTowards(float current, float target, float maxDelta);
  // t folded back and forth over [0, length].
  static float PingPong(float t, float length);
  // t wrapped into [0, length].
  static float Repeat(float t, float length);
  static float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }
};

}  // namespace eng
