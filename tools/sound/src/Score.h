#pragma once

#include <vector>

namespace sound {

enum class Instrument { Guitar, Bass, Pad, Flute, Marimba, Kick, Shaker, Rim };

// One played note of a piece, timed in seconds from the loop start.
struct NoteEvent {
  Instrument instrument = Instrument::Guitar;
  double start = 0.0;
  double duration = 0.5;
  double midi = 60.0;
  float velocity = 0.8f;
  float pan = 0.0f;
};

// A looped piece: its notes and its exact length.
struct Score {
  double length = 0.0;
  std::vector<NoteEvent> notes;
};

}  // namespace sound
