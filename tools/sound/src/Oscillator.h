#pragma once

#include "Random.h"
#include "Recipe.h"

namespace sound {

// Band-limited (PolyBLEP) phase oscillator for the four classic waveforms.
class Oscillator {
 public:
  Oscillator(Source wave, double sampleRate, double phase = 0.0) : wave_(wave), rate_(sampleRate), phase_(phase) {}

  float Next(double freq);

 private:
  Source wave_;
  double rate_;
  double phase_;
};

// White, pink or brown noise from a seeded generator.
class Noise {
 public:
  Noise(NoiseColor color, std::uint64_t seed) : color_(color), rng_(seed) {}

  float Next();

 private:
  NoiseColor color_;
  Random rng_;
  float b0_ = 0, b1_ = 0, b2_ = 0, b3_ = 0, b4_ = 0, b5_ = 0, b6_ = 0;
  float brown_ = 0;
};

}  // namespace sound
