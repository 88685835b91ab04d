#pragma once

#include <vector>

#include "Random.h"
#include "Score.h"

namespace sound {

// The voices of the music: each note rendered to mono samples, tail included, ending at zero.
class Instruments {
 public:
  static std::vector<float> Render(const NoteEvent& note, Random& rng);

  // Mix level (linear) and reverb send of each instrument.
  static float Level(Instrument instrument);
  static float ReverbSend(Instrument instrument);

 private:
  static std::vector<float> Guitar(double freq, double seconds, float velocity, Random& rng);
  static std::vector<float> Bass(double freq, double seconds, float velocity, Random& rng);
  static std::vector<float> Pad(double freq, double seconds, float velocity, Random& rng);
  static std::vector<float> Flute(double freq, double seconds, float velocity, Random& rng);
  static std::vector<float> Marimba(double freq, double seconds, float velocity, Random& rng);
  static std::vector<float> Kick(float velocity);
  static std::vector<float> Shaker(float velocity, Random& rng);
  static std::vector<float> Rim(float velocity, Random& rng);
};

}  // namespace sound
