#pragma once

namespace sound {

enum class FilterMode { Lowpass, Highpass, Bandpass };

// Zero-delay-feedback state-variable filter; stable under fast cutoff sweeps.
class Filter {
 public:
  Filter(FilterMode mode, double sampleRate) : mode_(mode), rate_(sampleRate) {}

  // Cutoff in Hz (clamped below Nyquist), resonance as Q (0.707 is flat).
  void Set(double cutoff, double q);
  float Process(float in);

 private:
  FilterMode mode_;
  double rate_;
  double k_ = 1.414, a1_ = 0.0, a2_ = 0.0, a3_ = 0.0;
  double ic1_ = 0.0, ic2_ = 0.0;
};

// One-pole low-pass for gentle darkening.
class OnePole {
 public:
  void SetCoefficient(float a) { a_ = a; }
  float Process(float in) {
    z_ += a_ * (in - z_);
    return z_;
  }

 private:
  float a_ = 1.0f;
  float z_ = 0.0f;
};

// Removes any DC offset and inaudible rumble below about 20 Hz.
class DcBlocker {
 public:
  float Process(float in) {
    const float out = in - x1_ + 0.9972f * y1_;
    x1_ = in;
    y1_ = out;
    return out;
  }

 private:
  float x1_ = 0.0f, y1_ = 0.0f;
};

}  // namespace sound
