/*
 * Builds a mono effect by adding the layers of a recipe into one shared mix buffer. Render sizes
 * the buffer, RenderLayer works out the start, pitch and gain of each hit, and RenderInstance runs
 * a new source voice through the layer's filters, envelope and tremolo before adding it to the
 * mix. The echo and reverb then run over the whole buffer in place, followed by the loop
 * cross-fade or the end fades. Normalising has to come last, because each earlier step can change
 * the peak.
 */
#include "SoundRenderer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>

#include "KarplusStrong.h"
#include "Mallet.h"
#include "Oscillator.h"
#include "Random.h"
#include "Reverb.h"

namespace sound {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Filter coefficients are recomputed once per this many samples, about every 0.73 ms, while pitch
// and envelope follow each sample.
constexpr std::size_t kFilterUpdate = 32;
constexpr double kLoopCrossfade = 0.3;
constexpr float kReverbWetScale = 3.0f;

double DbToGain(double db) { return std::pow(10.0, db / 20.0); }

double RaisedCosine(double x) { return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(x, 0.0, 1.0)); }

// Generates the raw signal of one layer instance, sample by sample.
class SourceVoice {
 public:
  SourceVoice(const Layer& layer, double freq, std::uint64_t seed)
      : layer_(layer), rng_(seed), noise_(layer.color, seed ^ 0x5bd1e995u) {
    switch (layer.source) {
      case Source::Sine:
      case Source::Triangle:
      case Source::Square:
      case Source::Saw:
        for (int v = 0; v < layer.voices; ++v) {
          oscillators_.emplace_back(layer.source, kSampleRate, v == 0 ? 0.0 : rng_.Unit());
          // Voices spread evenly around the centre pitch: three voices with a detune of 20 give
          // -10, 0 and +10 cents. A single voice is handled apart because v / (voices - 1) would
          // be 0 / 0.
          const double spread = layer.voices == 1 ? 0.0 : (static_cast<double>(v) / (layer.voices - 1) - 0.5);
          detunes_.push_back(std::pow(2.0, spread * layer.detune / 1200.0));
        }
        break;
      case Source::Pluck:
        pluck_ = std::make_unique<KarplusStrong>(kSampleRate, freq, layer.decay, layer.bright, rng_);
        break;
      case Source::Mallet:
        mallet_ = std::make_unique<Mallet>(kSampleRate, freq, layer.decay, layer.bright, rng_);
        break;
      default:
        break;
    }
  }

  float Next(double t, double freq) {
    switch (layer_.source) {
      case Source::Sine:
      case Source::Triangle:
      case Source::Square:
      case Source::Saw: {
        float sum = 0.0f;
        for (std::size_t v = 0; v < oscillators_.size(); ++v) sum += oscillators_[v].Next(freq * detunes_[v]);
        // Dividing by the square root of the count keeps the loudness of unrelated phases roughly
        // level, so four voices are halved rather than quartered.
        return sum / std::sqrt(static_cast<float>(oscillators_.size()));
      }
      case Source::Noise:
        return noise_.Next();
      // Plucks and mallets got their pitch in the constructor, so glide, bend and vibrato in freq
      // do not reach them.
      case Source::Pluck:
        return pluck_->Next();
      case Source::Mallet:
        return mallet_->Next();
      case Source::Fm: {
        // The modulation index decays exponentially towards index.to. From 5 to 1 with a decay of
        // 0.2, it is 1 + 4 * 0.37, about 2.5, after 0.2 seconds.
        const double index = layer_.index.to + (layer_.index.from - layer_.index.to) * std::exp(-t / layer_.decay);
        const double out = std::sin(kTwoPi * carrier_ + index * std::sin(kTwoPi * modulator_));
        carrier_ += freq / kSampleRate;
        modulator_ += freq * layer_.ratio / kSampleRate;
        // Both phases count cycles, so dropping whole cycles leaves the sines unchanged and keeps
        // precision in long sounds.
        carrier_ -= std::floor(carrier_);
        modulator_ -= std::floor(modulator_);
        return static_cast<float>(out);
      }
      case Source::Crackle: {
        // One draw per sample makes density a rate in bursts per second. A new burst replaces one
        // that is still fading.
        if (rng_.Unit() < layer_.density / kSampleRate) {
          burst_ = static_cast<float>(rng_.Range(0.2, 1.0));
          burstFall_ = static_cast<float>(std::exp(-1.0 / (rng_.Range(0.0005, 0.004) * kSampleRate)));
        }
        const float out = burst_ * rng_.Bipolar();
        burst_ *= burstFall_;
        return out;
      }
    }
    return 0.0f;
  }

 private:
  // Held by reference, so the layer must outlive the voice.
  const Layer& layer_;
  Random rng_;
  Noise noise_;
  std::vector<Oscillator> oscillators_;
  std::vector<double> detunes_;
  std::unique_ptr<KarplusStrong> pluck_;
  std::unique_ptr<Mallet> mallet_;
  double carrier_ = 0.0;
  double modulator_ = 0.0;
  float burst_ = 0.0f;
  float burstFall_ = 0.0f;
};

}  // namespace

void SoundRenderer::RenderInstance(const Layer& layer, double start, double length, double freq, double gain,
                                   std::uint64_t seed, std::vector<float>& mix) {
  const auto first = static_cast<std::size_t>(std::llround(start * kSampleRate));
  // Besides skipping inaudible hits, this keeps mix.size() - first below from wrapping around.
  if (first >= mix.size()) return;
  const std::size_t count = std::min(static_cast<std::size_t>(length * kSampleRate), mix.size() - first);
  const double glide = layer.glide > 0.0 ? layer.glide : length;
  // Without notes, freq equals freq.from, so the sweep ends at freq.to; with notes it ends on the
  // note itself. The bend in semitones then shifts that end point: 400 to 200 Hz with a bend of 12
  // ends at 400 Hz.
  const Sweep pitch{
      freq, (layer.notes.empty() ? layer.freq.to / layer.freq.from * freq : freq) * std::pow(2.0, layer.bend / 12.0)};

  SourceVoice voice(layer, freq, seed);
  std::vector<Filter> filters;
  for (const FilterStage& f : layer.filters) filters.emplace_back(f.mode, kSampleRate);

  for (std::size_t n = 0; n < count; ++n) {
    const double t = static_cast<double>(n) / kSampleRate;
    const double fraction = t / glide;
    // This holds for n = 0 too, so the filters have their cutoff before the first sample passes
    // through.
    if (n % kFilterUpdate == 0) {
      for (std::size_t i = 0; i < filters.size(); ++i)
        filters[i].Set(layer.filters[i].cutoff.At(fraction), layer.filters[i].q);
    }
    double f = pitch.At(fraction);
    if (layer.vibratoCents > 0.0)
      f *= std::pow(2.0, layer.vibratoCents / 1200.0 * std::sin(kTwoPi * layer.vibratoRate * t));
    float s = voice.Next(t, f);
    for (Filter& filter : filters) s = filter.Process(s);
    // The envelope gets the clipped length, not the requested one, so its release fits inside the
    // buffer.
    double g = gain * layer.env.Gain(t, static_cast<double>(count) / kSampleRate);
    if (layer.tremoloDepth > 0.0)
      g *= 1.0 - layer.tremoloDepth * (0.5 - 0.5 * std::cos(kTwoPi * layer.tremoloRate * t));
    mix[first + n] += static_cast<float>(s * g);
  }
}

void SoundRenderer::RenderLayer(const Recipe& recipe, std::size_t layerIndex, double soundLength,
                                std::vector<float>& mix) {
  const Layer& layer = recipe.layers[layerIndex];
  const std::size_t hits = std::max({layer.notes.size(), layer.times.size(), std::size_t{1}});
  // Each layer derives its own random stream from the recipe seed, so the same recipe renders the
  // same way again.
  Random rng(recipe.seed * 7919u + layerIndex * 104729u + 17u);
  for (int r = 0; r < layer.repeat; ++r) {
    for (std::size_t k = 0; k < hits; ++k) {
      // Hits beyond the end of the times list fall back to even spacing, so hit 3 with a step of
      // 0.1 starts 0.3 seconds into its repeat.
      double start = layer.start + r * layer.every +
                     (k < layer.times.size() ? layer.times[k] : static_cast<double>(k) * layer.step);
      double gain = DbToGain(layer.gainDb);
      if (layer.jitter > 0.0) {
        start = std::max(0.0, start + layer.jitter * rng.Bipolar());
        gain *= DbToGain(1.5 * rng.Bipolar());
      }
      if (start >= soundLength) continue;
      const double length = layer.length > 0.0 ? std::min(layer.length, soundLength - start) : soundLength - start;
      // When there are more times than notes the last note is held: two notes over four times play
      // as first, second, second, second.
      const double freq = layer.notes.empty() ? layer.freq.from : layer.notes[std::min(k, layer.notes.size() - 1)];
      RenderInstance(layer, start, length, freq, gain, rng.Next(), mix);
    }
  }
}

// Runs before the loop cross-fade, so the tail blended into the head already carries echo and
// reverb. The reverb is fed the signal with its echoes.
void SoundRenderer::Master(const Recipe& recipe, std::vector<float>& samples) {
  DcBlocker dc;
  for (float& s : samples) s = dc.Process(s);
  if (recipe.echoMix > 0.0) {
    Echo echo(kSampleRate, recipe.echoDelay, static_cast<float>(recipe.echoFeedback));
    for (float& s : samples) s += static_cast<float>(recipe.echoMix) * echo.Process(s);
  }
  if (recipe.reverbMix > 0.0) {
    Reverb reverb(kSampleRate, static_cast<float>(recipe.reverbSize), static_cast<float>(recipe.reverbDamp));
    const float wet = static_cast<float>(recipe.reverbMix) * kReverbWetScale;
    for (float& s : samples) {
      float l = 0.0f, r = 0.0f;
      reverb.Process(s, l, r);
      s += wet * 0.5f * (l + r);
    }
  }
}

std::vector<float> SoundRenderer::Render(const Recipe& recipe, bool loop) {
  if (recipe.music) throw std::runtime_error(recipe.path + ": a music recipe is rendered by the composer");
  // The overlap is at most a quarter of the loop: 0.8 seconds gives 0.2, while 2 seconds gives the
  // full 0.3.
  const double crossfade = loop ? std::min(kLoopCrossfade, recipe.length / 4.0) : 0.0;
  const double rendered = recipe.length + crossfade;
  std::vector<float> samples(static_cast<std::size_t>(std::llround(rendered * kSampleRate)), 0.0f);
  for (std::size_t i = 0; i < recipe.layers.size(); ++i) RenderLayer(recipe, i, rendered, samples);
  Master(recipe, samples);

  const auto length = static_cast<std::size_t>(std::llround(recipe.length * kSampleRate));
  if (loop) {
    const std::size_t fade = samples.size() - length;
    for (std::size_t i = 0; i < fade; ++i) {
      // The squares of sine and cosine sum to one, which keeps the power steady during the blend.
      // Sample 0 is almost wholly the audio just past the loop end, so it continues smoothly from
      // the last sample.
      const double w = (static_cast<double>(i) + 0.5) / static_cast<double>(fade) * std::numbers::pi / 2.0;
      samples[i] = static_cast<float>(samples[i] * std::sin(w) + samples[length + i] * std::cos(w));
    }
    samples.resize(length);
  } else {
    const auto in = static_cast<std::size_t>(recipe.fadeIn * kSampleRate);
    // Clipping to the sound's size lets the whole fade-out fit and keeps the index below from
    // wrapping. A fade-in that is too long is instead cut off partway up its ramp.
    const auto out = std::min(static_cast<std::size_t>(recipe.fadeOut * kSampleRate), samples.size());
    for (std::size_t i = 0; i < in && i < samples.size(); ++i)
      samples[i] *= static_cast<float>(RaisedCosine(static_cast<double>(i) / in));
    for (std::size_t i = 0; i < out; ++i) {
      samples[samples.size() - 1 - i] *= static_cast<float>(RaisedCosine(static_cast<double>(i) / out));
    }
  }
  Normalise(samples, recipe.peakDb);
  return samples;
}

void SoundRenderer::Normalise(std::vector<float>& samples, double peakDb) {
  float peak = 0.0f;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  // Near silence is left as it is, since scaling it would divide by almost zero.
  if (peak < 1e-9f) return;
  const auto scale = static_cast<float>(DbToGain(peakDb) / peak);
  for (float& s : samples) s *= scale;
}

}  // namespace sound
