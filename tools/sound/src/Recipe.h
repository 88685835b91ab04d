#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Filter.h"

namespace sound {

enum class Source { Sine, Triangle, Square, Saw, Noise, Pluck, Fm, Crackle, Mallet };
enum class NoiseColor { White, Pink, Brown };
enum class EnvelopeKind { Flat, Adsr, Perc };

// A value that moves exponentially from one end to the other over a layer's glide time.
struct Sweep {
  double from = 0.0;
  double to = 0.0;

  double At(double fraction) const;
};

// One filter of a layer, its cutoff possibly sweeping.
struct FilterStage {
  FilterMode mode = FilterMode::Lowpass;
  Sweep cutoff;
  double q = 0.707;
};

// Amplitude shape of one layer instance; always reaches exactly zero at the instance's end.
struct Envelope {
  EnvelopeKind kind = EnvelopeKind::Flat;
  double attack = 0.003;
  double decay = 0.1;
  double sustain = 1.0;
  double release = 0.01;

  double Gain(double t, double length) const;
};

// One voice of a sound: a source, its pitch and filters, its envelope, and where it sits in time.
struct Layer {
  Source source = Source::Sine;
  int line = 0;
  double start = 0.0;
  double length = -1.0;
  double gainDb = 0.0;
  Sweep freq{440.0, 440.0};
  double glide = -1.0;
  double bend = 0.0;
  std::vector<double> notes;
  double step = 0.0;
  std::vector<double> times;
  int repeat = 1;
  double every = 0.0;
  double jitter = 0.0;
  Envelope env;
  std::vector<FilterStage> filters;
  int voices = 1;
  double detune = 0.0;
  double vibratoRate = 0.0;
  double vibratoCents = 0.0;
  double tremoloRate = 0.0;
  double tremoloDepth = 0.0;
  NoiseColor color = NoiseColor::White;
  double decay = 1.0;
  double bright = 0.5;
  double ratio = 2.0;
  Sweep index{2.0, 2.0};
  double density = 40.0;
};

// The settings of a generated music loop: style, tempo, key and chord form.
struct MusicPlan {
  std::string style;
  double tempo = 90.0;
  int tonic = 57;
  bool minor = true;
  std::map<std::string, std::vector<std::string>> sections;
  std::vector<std::string> form;
};

// Everything needed to synthesise one sound file.
struct Recipe {
  std::string path;
  double length = 1.0;
  double peakDb = -3.0;
  std::uint64_t seed = 1;
  double reverbSize = 0.0;
  double reverbMix = 0.0;
  double reverbDamp = 0.5;
  double echoDelay = 0.0;
  double echoFeedback = 0.0;
  double echoMix = 0.0;
  double fadeIn = 0.002;
  double fadeOut = 0.03;
  std::vector<Layer> layers;
  std::optional<MusicPlan> music;
};

// MIDI note number to frequency in Hz (A4 = 69 = 440 Hz).
double MidiToHz(double midi);

}  // namespace sound
