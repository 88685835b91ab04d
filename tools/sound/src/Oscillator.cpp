/*
 * Produces waveforms and noise one sample per call, with state carried between calls. The
 * oscillator computes its output from a phase measured in cycles and then advances it, so the
 * frequency can change at each sample without a jump in phase. PolyBlep rounds the saw and square
 * edges.
 */
#include "Oscillator.h"

#include <cmath>
#include <numbers>

namespace sound {

namespace {

// Smooths the step of a discontinuity that falls within one sample of phase t.
double PolyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

float Oscillator::Next(double freq) {
  // The cap keeps the step below half a cycle, so PolyBlep's two windows cannot overlap and one
  // subtraction is enough to wrap the phase.
  const double dt = std::min(freq / rate_, 0.49);
  double out = 0.0;
  switch (wave_) {
    case Source::Sine:
      out = std::sin(2.0 * std::numbers::pi * phase_);
      break;
    case Source::Triangle:
      out = 1.0 - 4.0 * std::abs(phase_ - 0.5);
      break;
    case Source::Saw:
      out = 2.0 * phase_ - 1.0 - PolyBlep(phase_, dt);
      break;
    case Source::Square: {
      out = phase_ < 0.5 ? 1.0 : -1.0;
      out += PolyBlep(phase_, dt);
      // The falling edge sits at 0.5; shifting by half a cycle puts it where PolyBlep corrects,
      // and the correction is subtracted because the step goes down.
      double shifted = phase_ + 0.5;
      if (shifted >= 1.0) shifted -= 1.0;
      out -= PolyBlep(shifted, dt);
      break;
    }
    default:
      break;
  }
  phase_ += dt;
  if (phase_ >= 1.0) phase_ -= 1.0;
  return static_cast<float>(out);
}

float Noise::Next() {
  const float white = rng_.Bipolar();
  switch (color_) {
    case NoiseColor::White:
      return white;
    case NoiseColor::Pink: {
      b0_ = 0.99886f * b0_ + white * 0.0555179f;
      b1_ = 0.99332f * b1_ + white * 0.0750759f;
      b2_ = 0.96900f * b2_ + white * 0.1538520f;
      b3_ = 0.86650f * b3_ + white * 0.3104856f;
      b4_ = 0.55000f * b4_ + white * 0.5329522f;
      b5_ = -0.7616f * b5_ - white * 0.0168980f;
      const float pink = b0_ + b1_ + b2_ + b3_ + b4_ + b5_ + b6_ + white * 0.5362f;
      // Stored after the sum, so this term enters one sample late.
      b6_ = white * 0.115926f;
      return pink * 0.2f;
    }
    case NoiseColor::Brown:
      // Losing 0.4% per sample keeps the running sum bounded.
      brown_ = 0.996f * brown_ + 0.06f * white;
      return brown_ * 2.2f;
  }
  return white;
}

}  // namespace sound
