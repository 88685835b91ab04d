#pragma once

#include <array>

#include "Random.h"

namespace sound {

// A struck wooden bar (marimba-like): three tuned modes with their own decays and a soft mallet tap.
class Mallet {
 public:
  // decay: time constant of the fundamental in seconds; bright 0..1: mallet hardness.
  Mallet(double sampleRate, double freq, double decay, double bright, Random& rng);

  float Next();

 private:
  struct Mode {
    double phase = 0.0;
    double step = 0.0;
    double amp = 0.0;
    double fall = 1.0;
  };
  std::array<Mode, 4> modes_;
  double rate_;
  std::size_t n_ = 0;
  float tapLevel_;
  float tapFall_;
  float tapLow_ = 0.0f;
  Random rng_;
};

}  // namespace sound
