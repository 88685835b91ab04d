#pragma once

#include <vector>

#include "Random.h"

namespace sound {

// Plucked string: a noise burst circulating in a tuned, slowly damped delay loop.
class KarplusStrong {
 public:
  // t60: seconds for the string to fall by 60 dB; bright 0..1: how hard the pluck is.
  KarplusStrong(double sampleRate, double freq, double t60, double bright, Random& rng);

  float Next();

 private:
  std::vector<float> line_;
  std::size_t pos_ = 0;
  float loss_;
  float allpass_;
  float prev_ = 0.0f;
  float apIn_ = 0.0f;
  float apOut_ = 0.0f;
};

}  // namespace sound
