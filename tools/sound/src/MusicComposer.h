#pragma once

#include <map>
#include <string>

#include "Harmony.h"
#include "MelodyGenerator.h"
#include "Random.h"
#include "Recipe.h"
#include "Score.h"

namespace sound {

// Arranges a music recipe into a score: the chord form, then per style the accompaniment,
// the melody (repeated sections reuse their tune and vary its last phrase) and the percussion.
class MusicComposer {
 public:
  MusicComposer(const MusicPlan& plan, std::uint64_t seed);

  Score Compose();

 private:
  double Beat(double beats) const { return beats * 60.0 / plan_.tempo; }
  void Add(Instrument instrument, double beat, double beats, double midi, float velocity, float pan);
  void Humanise(NoteEvent& e, double seconds, float velocity);

  void Melody(Instrument instrument, const MelodyStyle& style, std::size_t silentBars, float velocity, float pan);
  void PadChords(int low, int high, float velocity);
  void GuitarArpeggios();
  void GuitarOffbeats();
  void WalkingBass();
  void Percussion();

  bool SectionEnds(std::size_t bar) const;

  MusicPlan plan_;
  Harmony harmony_;
  Random rng_;
  std::vector<Chord> bars_;
  std::vector<std::string> barSection_;
  std::vector<std::size_t> barInSection_;
  Score score_;
};

}  // namespace sound
