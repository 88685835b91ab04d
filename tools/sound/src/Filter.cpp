/*
 * Filters one sample at a time with two stored integrator states; Set must run before the first
 * Process call, because the coefficients start at zero.
 */
#include "Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sound {

void Filter::Set(double cutoff, double q) {
  // The tangent below grows without limit towards half the sample rate, so at 48000 Hz the cutoff
  // stops at 21600.
  const double fc = std::clamp(cutoff, 10.0, rate_ * 0.45);
  const double g = std::tan(std::numbers::pi * fc / rate_);
  k_ = 1.0 / std::max(q, 0.1);
  a1_ = 1.0 / (1.0 + g * (g + k_));
  a2_ = g * a1_;
  a3_ = g * a2_;
}

float Filter::Process(float in) {
  const double v0 = in;
  const double v3 = v0 - ic2_;
  const double v1 = a1_ * ic1_ + a2_ * v3;
  const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
  ic1_ = 2.0 * v1 - ic1_;
  ic2_ = 2.0 * v2 - ic2_;
  switch (mode_) {
    case FilterMode::Lowpass:
      return static_cast<float>(v2);
    case FilterMode::Highpass:
      return static_cast<float>(v0 - k_ * v1 - v2);
    case FilterMode::Bandpass:
      return static_cast<float>(v1 * k_);
  }
  return 0.0f;
}

}  // namespace sound
