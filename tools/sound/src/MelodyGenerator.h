#pragma once

#include <vector>

#include "Harmony.h"
#include "Random.h"

namespace sound {

// One melody note, timed in beats from the start of its passage.
struct MelodyNote {
  double beat = 0.0;
  double length = 1.0;
  int midi = 60;
};

// Rules and material for a melody: its range and the bar rhythms it may use (negative lengths are rests).
struct MelodyStyle {
  int low = 64;
  int high = 81;
  std::vector<std::vector<double>> rhythms;
  std::vector<std::vector<double>> cadences;
};

// Writes melodies over a chord per bar: chord tones on strong beats, steps between them, a
// rise-and-fall contour per four-bar phrase, and phrase endings held on a chord tone
// (third or fifth for a question, the root for its answer).
class MelodyGenerator {
 public:
  MelodyGenerator(const Harmony& harmony, MelodyStyle style, Random& rng);

  // Melody for consecutive bars of 4 beats; `start` is the note the melody continues from.
  std::vector<MelodyNote> Compose(const std::vector<Chord>& bars, int start);

  static constexpr int kBeatsPerBar = 4;
  static constexpr int kPhraseBars = 4;

 private:
  struct Slot {
    double beat;
    double length;
    bool rest;
  };

  std::vector<Slot> PhraseRhythm();
  int PickNote(int previous, int lastMotion, const Chord& chord, bool strong, int direction, int target,
               double closeness);
  int Target(const Chord& chord, bool answer, int near) const;

  const Harmony& harmony_;
  MelodyStyle style_;
  Random& rng_;
};

}  // namespace sound
