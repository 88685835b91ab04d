/*
 * Builds a struck bar from decaying sine modes plus a short burst of filtered noise. The
 * constructor fixes pitch, level and decay per mode; Next sums them and advances their state by
 * one sample, so calls must follow in playing order.
 */
#include "Mallet.h"

#include <cmath>
#include <numbers>

namespace sound {

namespace {

constexpr double kAttackSeconds = 0.0015;

}  // namespace

// One draw from the shared generator seeds a private one, so the length rendered does not alter
// the caller's random sequence.
Mallet::Mallet(double sampleRate, double freq, double decay, double bright, Random& rng)
    : rate_(sampleRate),
      tapLevel_(static_cast<float>(0.15 + 0.25 * bright)),
      tapFall_(static_cast<float>(std::exp(-1.0 / (0.004 * sampleRate)))),
      rng_(rng.Next()) {
  // Ratios of a tuned bar: the first overtone two octaves up, the next near 10x; higher ones fade fast.
  const std::array<double, 4> ratios{1.0, 3.99, 9.9, 2.0};
  const std::array<double, 4> amps{1.0, 0.25 + 0.3 * bright, 0.05 + 0.12 * bright, 0.06};
  const std::array<double, 4> decays{1.0, 0.22, 0.07, 0.5};
  const double nyquist = sampleRate * 0.45;
  for (std::size_t i = 0; i < modes_.size(); ++i) {
    const double f = freq * ratios[i];
    modes_[i].step = 2.0 * std::numbers::pi * f / sampleRate;
    // Modes above 45 percent of the sample rate are muted, as they would come close to folding
    // back as false pitches.
    modes_[i].amp = f < nyquist ? amps[i] : 0.0;
    // Per-sample factor: with decay 0.4 s, the second mode's time constant is 0.4 * 0.22 = 0.088
    // s.
    modes_[i].fall = std::exp(-1.0 / (decay * decays[i] * sampleRate));
  }
}

float Mallet::Next() {
  const double t = static_cast<double>(n_++) / rate_;
  double out = 0.0;
  for (Mode& m : modes_) {
    out += m.amp * std::sin(m.phase);
    m.phase += m.step;
    m.amp *= m.fall;
  }
  // A one-pole low-pass dulls the noise into a thud, while its level falls with a 4 ms time
  // constant.
  tapLow_ += 0.08f * (rng_.Bipolar() * tapLevel_ - tapLow_);
  tapLevel_ *= tapFall_;
  out += tapLow_;
  if (t < kAttackSeconds) out *= 0.5 - 0.5 * std::cos(std::numbers::pi * t / kAttackSeconds);
  return static_cast<float>(out * 0.7);
}

}  // namespace sound
