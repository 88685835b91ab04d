/*
 * Mixes a score into a stereo buffer of exactly one loop, then adds reverb and sets the peak
 * level. Notes are summed into left, right and a mono reverb send, all treated as rings, before
 * any effect runs.
 */
#include "MusicRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "Filter.h"
#include "Instruments.h"
#include "MusicComposer.h"
#include "Reverb.h"
#include "SoundRenderer.h"

namespace sound {

namespace {

constexpr float kReverbReturn = 2.2f;

}  // namespace

Audio MusicRenderer::Render(const Score& score, const Recipe& recipe) {
  const auto frames = static_cast<std::size_t>(std::llround(score.length * kSampleRate));
  // Also protects the modulo and the wrapping below, which need at least one frame.
  if (frames == 0) throw std::runtime_error(recipe.path + ": the music is empty");
  std::vector<float> left(frames, 0.0f), right(frames, 0.0f), send(frames, 0.0f);
  Random rng(recipe.seed * 31337u + 7u);

  for (const NoteEvent& note : score.notes) {
    const std::vector<float> s = Instruments::Render(note, rng);
    // Constant-power panning. At centre, cosine and sine are both 0.707 and the root of two brings
    // each side back to the plain level; a hard pan gives 1.414 on one side.
    const double angle = (std::clamp(note.pan, -1.0f, 1.0f) + 1.0) * std::numbers::pi / 4.0;
    const float level = Instruments::Level(note.instrument);
    const auto gl = static_cast<float>(std::cos(angle) * level * std::numbers::sqrt2);
    const auto gr = static_cast<float>(std::sin(angle) * level * std::numbers::sqrt2);
    const float gs = level * Instruments::ReverbSend(note.instrument);
    const auto start = static_cast<long long>(std::llround(note.start * kSampleRate));
    const auto n = static_cast<long long>(frames);
    // The remainder of a negative start is negative, so the length is added and the remainder
    // taken again: -100 lands 100 frames before the end.
    std::size_t at = static_cast<std::size_t>(((start % n) + n) % n);
    for (float x : s) {
      left[at] += x * gl;
      right[at] += x * gr;
      send[at] += x * gs;
      if (++at == frames) at = 0;
    }
  }

  // Two passes over the loop: the second starts with the reverb and DC filters already
  // carrying the end of the piece, so the file's end flows into its start.
  Reverb reverb(kSampleRate, recipe.reverbSize > 0.0 ? static_cast<float>(recipe.reverbSize) : 0.75f,
                static_cast<float>(recipe.reverbDamp));
  // Zero settings select defaults rather than turning the reverb off: a mix of 0 gives 2.2, the
  // same as 0.25, and 0.5 gives 4.4.
  const float wet = (recipe.reverbMix > 0.0 ? static_cast<float>(recipe.reverbMix) / 0.25f : 1.0f) * kReverbReturn;
  DcBlocker dcLeft, dcRight;
  Audio audio;
  audio.channels = 2;
  audio.rate = kSampleRate;
  audio.samples.resize(frames * 2);
  for (int pass = 0; pass < 2; ++pass) {
    for (std::size_t i = 0; i < frames; ++i) {
      float wl = 0.0f, wr = 0.0f;
      reverb.Process(send[i], wl, wr);
      const float l = dcLeft.Process(left[i] + wet * wl);
      const float r = dcRight.Process(right[i] + wet * wr);
      if (pass == 1) {
        audio.samples[2 * i] = l;
        audio.samples[2 * i + 1] = r;
      }
    }
  }
  SoundRenderer::Normalise(audio.samples, recipe.peakDb);
  return audio;
}

Audio MusicRenderer::Render(const Recipe& recipe) {
  if (!recipe.music) throw std::runtime_error(recipe.path + ": not a music recipe");
  MusicComposer composer(*recipe.music, recipe.seed);
  return Render(composer.Compose(), recipe);
}

}  // namespace sound
