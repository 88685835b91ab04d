#pragma once

#include <array>
#include <vector>

namespace sound {

// A small stereo room (parallel damped combs into series all-passes), tuned for 44.1 kHz.
class Reverb {
 public:
  // size 0..1 sets the decay, damping 0..1 darkens the tail.
  Reverb(double sampleRate, float size, float damping);

  // Returns only the wet signal for one input sample, on two channels.
  void Process(float in, float& outLeft, float& outRight);

 private:
  struct Comb {
    std::vector<float> line;
    std::size_t pos = 0;
    float store = 0.0f;
  };
  struct AllPass {
    std::vector<float> line;
    std::size_t pos = 0;
  };

  static float RunComb(Comb& c, float in, float feedback, float damp);
  static float RunAllPass(AllPass& a, float in);

  std::array<Comb, 8> combsL_, combsR_;
  std::array<AllPass, 4> passesL_, passesR_;
  float feedback_;
  float damp_;
};

// Feedback delay with a darkening loop, for soft echoes.
class Echo {
 public:
  Echo(double sampleRate, double delaySeconds, float feedback);
  float Process(float in);

 private:
  std::vector<float> line_;
  std::size_t pos_ = 0;
  float feedback_;
  float low_ = 0.0f;
};

}  // namespace sound
