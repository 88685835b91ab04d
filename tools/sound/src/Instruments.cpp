/*
 * Synthesizes single notes as mono sample buffers. Render converts the MIDI note to a frequency
 * and hands it to the voice for the instrument, which sizes its own buffer, fills it sample by
 * sample, scales it by velocity and finishes with Edges. Kick, Shaker and Rim have fixed lengths
 * and ignore the written pitch and duration. Level and ReverbSend are lookup tables that are not
 * applied to the samples here, so a mixer has to do that.
 */
#include "Instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Filter.h"
#include "KarplusStrong.h"
#include "Mallet.h"
#include "Oscillator.h"
#include "Recipe.h"
#include "SoundRenderer.h"

namespace sound {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

std::size_t Samples(double seconds) { return static_cast<std::size_t>(seconds * kSampleRate); }

// Smooth rise from 0 at x = 0 through 0.5 at x = 0.5 to 1 at x = 1. The clamp lets callers pass a
// time ratio that keeps growing after the fade is done.
double RaisedCosine(double x) { return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(x, 0.0, 1.0)); }

// Fades the first `in` and last `out` seconds so a note never starts or stops with a click.
void Edges(std::vector<float>& s, double in, double out) {
  // Capped at the buffer size so a very short note cannot be indexed out of range; where the two
  // fades overlap, both apply. A fade of 0 seconds skips its loop, and with it the division by
  // zero.
  const std::size_t a = std::min(Samples(in), s.size());
  const std::size_t r = std::min(Samples(out), s.size());
  for (std::size_t i = 0; i < a; ++i) s[i] *= static_cast<float>(RaisedCosine(static_cast<double>(i) / a));
  // Runs backwards from the end, so the last sample is multiplied by exactly 0.
  for (std::size_t i = 0; i < r; ++i)
    s[s.size() - 1 - i] *= static_cast<float>(RaisedCosine(static_cast<double>(i) / r));
}

}  // namespace

std::vector<float> Instruments::Guitar(double freq, double seconds, float velocity, Random& rng) {
  // The string rings on after its written length, then is damped like a lifted finger.
  const double ring = seconds + 0.35;
  std::vector<float> s(Samples(ring));
  // Higher strings die away sooner: 4.5 s up to 75 Hz, 4 s at 150 Hz, 2 s from 450 Hz up.
  const double t60 = std::clamp(5.0 - freq / 150.0, 2.0, 4.5);
  // Velocity acts twice, as brightness of the pluck here and as loudness in the loop below.
  KarplusStrong string(kSampleRate, freq, t60, 0.25 + 0.35 * velocity, rng);
  OnePole body;
  body.SetCoefficient(0.55f);
  for (float& x : s) x = body.Process(string.Next()) * velocity;
  Edges(s, 0.002, 0.3);
  return s;
}

std::vector<float> Instruments::Bass(double freq, double seconds, float velocity, Random& rng) {
  std::vector<float> s(Samples(seconds + 0.12));
  KarplusStrong string(kSampleRate, freq, 1.6, 0.2 + 0.2 * velocity, rng);
  Filter low(FilterMode::Lowpass, kSampleRate);
  low.Set(900.0, 0.8);
  double phase = 0.0;
  for (std::size_t n = 0; n < s.size(); ++n) {
    const double t = static_cast<double>(n) / kSampleRate;
    // A sine at the string's own pitch supports the fundamental. It is added after the low-pass
    // and fades with a time constant of 0.6 s.
    const double sub = std::sin(kTwoPi * phase) * std::exp(-t / 0.6) * 0.5;
    phase += freq / kSampleRate;
    s[n] = static_cast<float>((low.Process(string.Next()) + sub) * velocity);
  }
  Edges(s, 0.003, 0.1);
  return s;
}

std::vector<float> Instruments::Pad(double freq, double seconds, float velocity, Random& rng) {
  constexpr double kAttack = 1.2, kRelease = 1.6;
  // The release is added after the written length, so consecutive pads overlap.
  std::vector<float> s(Samples(seconds + kRelease));
  // Random start phases keep the three oscillators from lining up in the same way on each note.
  Oscillator a(Source::Saw, kSampleRate, rng.Unit());
  Oscillator b(Source::Saw, kSampleRate, rng.Unit());
  Oscillator c(Source::Triangle, kSampleRate, rng.Unit());
  Filter low(FilterMode::Lowpass, kSampleRate);
  const double wobble = rng.Range(0.07, 0.13);
  // Seven cents as a ratio, about 1.00405. One saw goes up and the other down by it, so 440 Hz
  // beats between roughly 441.8 and 438.2 Hz.
  const double up = std::pow(2.0, 7.0 / 1200.0);
  for (std::size_t n = 0; n < s.size(); ++n) {
    const double t = static_cast<double>(n) / kSampleRate;
    // The cutoff drifts slowly between 450 and 950 Hz, so updating it every 64 samples is enough.
    // Sample 0 is included, so the filter is set before its first use.
    if (n % 64 == 0) low.Set(700.0 + 250.0 * std::sin(kTwoPi * wobble * t), 0.6);
    double env = RaisedCosine(t / kAttack);
    // Falls to about 5% by the end of the release (exp(-3)); Edges takes the rest to zero.
    if (t > seconds) env *= std::exp(-3.0 * (t - seconds) / kRelease);
    const float raw = 0.5f * (a.Next(freq * up) + b.Next(freq / up)) + 0.4f * c.Next(freq * 0.5);
    s[n] = static_cast<float>(low.Process(raw) * env * velocity);
  }
  Edges(s, 0.0, 0.3);
  return s;
}

std::vector<float> Instruments::Flute(double freq, double seconds, float velocity, Random& rng) {
  const double length = seconds + 0.3;
  std::vector<float> s(Samples(length));
  Noise breath(NoiseColor::White, rng.Next());
  Filter air(FilterMode::Bandpass, kSampleRate);
  air.Set(freq * 2.0, 3.0);
  Filter soft(FilterMode::Lowpass, kSampleRate);
  // The cutoff follows the fifth harmonic until the 6000 Hz cap takes over at 1200 Hz.
  soft.Set(std::min(freq * 5.0, 6000.0), 0.7);
  double phase = 0.0;
  for (std::size_t n = 0; n < s.size(); ++n) {
    const double t = static_cast<double>(n) / kSampleRate;
    // Vibrato stays out for the first 0.25 s, then grows to its full 0.75% depth at 0.65 s, at 5
    // Hz.
    const double vibrato = std::clamp((t - 0.25) / 0.4, 0.0, 1.0) * 0.0075 * std::sin(kTwoPi * 5.0 * t);
    // Vibrato changes the phase step rather than the phase, so the pitch bends without jumps in
    // the waveform.
    phase += freq * (1.0 + vibrato) / kSampleRate;
    phase -= std::floor(phase);
    const double tone =
        std::sin(kTwoPi * phase) + 0.12 * std::sin(2.0 * kTwoPi * phase) + 0.04 * std::sin(3.0 * kTwoPi * phase);
    // Rises within 90 ms, then settles from a slightly accented start towards 85% while the note
    // is held.
    double env = RaisedCosine(t / 0.09) * (0.85 + 0.15 * std::exp(-t / 0.2));
    if (t > seconds) env *= RaisedCosine(1.0 - (t - seconds) / 0.3);
    // Breath noise is strongest at the onset (0.16) and sinks to a steady 0.04 under the tone.
    const double chiff = 0.12 * std::exp(-t / 0.05) + 0.04;
    s[n] = static_cast<float>(soft.Process(static_cast<float>(tone + air.Process(breath.Next()) * chiff * 4.0)) * env *
                              velocity);
  }
  Edges(s, 0.005, 0.05);
  return s;
}

std::vector<float> Instruments::Marimba(double freq, double seconds, float velocity, Random& rng) {
  // Low bars ring longer: 0.5 s up to 150 Hz, about 0.4 s at 440 Hz, 0.2 s from 1050 Hz up.
  const double decay = std::clamp(0.55 - freq / 3000.0, 0.2, 0.5);
  // The bar rings 0.9 s past the written length, but the total stops at 2.2 s because a struck bar
  // cannot be sustained.
  std::vector<float> s(Samples(std::min(seconds + 0.9, 2.2)));
  Mallet bar(kSampleRate, freq, decay, 0.3 + 0.5 * velocity, rng);
  for (float& x : s) x = bar.Next() * velocity;
  Edges(s, 0.0, 0.25);
  return s;
}

std::vector<float> Instruments::Kick(float velocity) {
  std::vector<float> s(Samples(0.35));
  double phase = 0.0;
  for (std::size_t n = 0; n < s.size(); ++n) {
    const double t = static_cast<double>(n) / kSampleRate;
    // The pitch drops from 118 Hz towards 48 Hz and is near 74 Hz after 30 ms. Phase is
    // accumulated because the frequency changes with each sample.
    const double f = 48.0 + 70.0 * std::exp(-t / 0.03);
    phase += f / kSampleRate;
    s[n] = static_cast<float>(std::sin(kTwoPi * phase) * std::exp(-t / 0.11) * velocity);
  }
  Edges(s, 0.002, 0.05);
  return s;
}

std::vector<float> Instruments::Shaker(float velocity, Random& rng) {
  std::vector<float> s(Samples(0.11));
  Noise noise(NoiseColor::White, rng.Next());
  Filter band(FilterMode::Bandpass, kSampleRate);
  band.Set(6500.0, 1.2);
  for (std::size_t n = 0; n < s.size(); ++n) {
    const double t = static_cast<double>(n) / kSampleRate;
    // A 12 ms rise, then a decay. The max holds the exponential at 1 until the rise is complete.
    const double env = RaisedCosine(t / 0.012) * std::exp(-std::max(0.0, t - 0.012) / 0.025);
    s[n] = static_cast<float>(band.Process(noise.Next()) * env * velocity);
  }
  Edges(s, 0.0, 0.02);
  return s;
}

std::vector<float> Instruments::Rim(float velocity, Random& rng) {
  std::vector<float> s(Samples(0.14));
  Noise noise(NoiseColor::White, rng.Next());
  Filter band(FilterMode::Bandpass, kSampleRate);
  band.Set(2200.0, 2.0);
  for (std::size_t n = 0; n < s.size(); ++n) {
    const double t = static_cast<double>(n) / kSampleRate;
    const double wood = 0.7 * std::sin(kTwoPi * 820.0 * t) + 0.35 * std::sin(kTwoPi * 1390.0 * t);
    const double env = std::exp(-t / 0.022);
    // The noise is damped by both exponentials, so it is gone well before the two wood tones and
    // leaves only a tick at the start.
    s[n] = static_cast<float>((wood + 0.6 * band.Process(noise.Next()) * std::exp(-t / 0.006)) * env * velocity);
  }
  Edges(s, 0.0008, 0.02);
  return s;
}

// The voices draw from rng as they run, except Kick, so the order in which notes are rendered
// affects how they sound.
std::vector<float> Instruments::Render(const NoteEvent& note, Random& rng) {
  const double freq = MidiToHz(note.midi);
  switch (note.instrument) {
    case Instrument::Guitar:
      return Guitar(freq, note.duration, note.velocity, rng);
    case Instrument::Bass:
      return Bass(freq, note.duration, note.velocity, rng);
    case Instrument::Pad:
      return Pad(freq, note.duration, note.velocity, rng);
    case Instrument::Flute:
      return Flute(freq, note.duration, note.velocity, rng);
    case Instrument::Marimba:
      return Marimba(freq, note.duration, note.velocity, rng);
    case Instrument::Kick:
      return Kick(note.velocity);
    case Instrument::Shaker:
      return Shaker(note.velocity, rng);
    case Instrument::Rim:
      return Rim(note.velocity, rng);
  }
  // Reached only for a value outside the cases above, which yields an empty buffer.
  return {};
}

float Instruments::Level(Instrument instrument) {
  switch (instrument) {
    case Instrument::Guitar:
      return 0.55f;
    case Instrument::Bass:
      return 0.45f;
    case Instrument::Pad:
      return 0.16f;
    case Instrument::Flute:
      return 0.27f;
    case Instrument::Marimba:
      return 0.5f;
    case Instrument::Kick:
      return 0.55f;
    case Instrument::Shaker:
      return 0.4f;
    case Instrument::Rim:
      return 0.3f;
  }
  return 0.0f;
}

// Bass and kick stay almost dry so the low end does not blur; flute and pad get the most room.
float Instruments::ReverbSend(Instrument instrument) {
  switch (instrument) {
    case Instrument::Guitar:
      return 0.3f;
    case Instrument::Bass:
      return 0.05f;
    case Instrument::Pad:
      return 0.45f;
    case Instrument::Flute:
      return 0.5f;
    case Instrument::Marimba:
      return 0.3f;
    case Instrument::Kick:
      return 0.05f;
    case Instrument::Shaker:
      return 0.15f;
    case Instrument::Rim:
      return 0.25f;
  }
  return 0.0f;
}

}  // namespace sound
