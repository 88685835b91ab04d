/*
 * Provides a stereo reverb and a mono echo that work sample by sample on circular delay lines. The
 * reverb feeds one input to two banks of parallel combs, which build the decaying tail, and passes
 * each sum through all-pass stages in series, which thicken it. Both effects return only the wet
 * signal, leaving the mix to the caller.
 */
#include "Reverb.h"

#include <algorithm>

namespace sound {

namespace {

constexpr std::array<int, 8> kCombTaps{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> kPassTaps{556, 441, 341, 225};
// The right channel's lines are this much longer, so the two sides differ although they share one
// input.
constexpr int kStereoSpread = 23;
constexpr float kInputGain = 0.015f;

// Converts a delay given at 44.1 kHz to the actual rate: 1116 taps at 48000 Hz become 1215. The
// added 1 keeps a line from being empty.
std::size_t Scaled(int taps, double rate) { return static_cast<std::size_t>(taps * rate / 44100.0) + 1; }

}  // namespace

// Size maps to a feedback of 0.70 to 0.98; staying below 1 is what lets the tail die away.
Reverb::Reverb(double sampleRate, float size, float damping)
    : feedback_(0.7f + 0.28f * std::clamp(size, 0.0f, 1.0f)), damp_(0.4f * std::clamp(damping, 0.0f, 1.0f)) {
  for (std::size_t i = 0; i < kCombTaps.size(); ++i) {
    combsL_[i].line.assign(Scaled(kCombTaps[i], sampleRate), 0.0f);
    combsR_[i].line.assign(Scaled(kCombTaps[i] + kStereoSpread, sampleRate), 0.0f);
  }
  for (std::size_t i = 0; i < kPassTaps.size(); ++i) {
    passesL_[i].line.assign(Scaled(kPassTaps[i], sampleRate), 0.0f);
    passesR_[i].line.assign(Scaled(kPassTaps[i] + kStereoSpread, sampleRate), 0.0f);
  }
}

float Reverb::RunComb(Comb& c, float in, float feedback, float damp) {
  const float out = c.line[c.pos];
  // A low-pass inside the loop: high frequencies fade faster on each round as damp grows.
  c.store = out * (1.0f - damp) + c.store * damp;
  c.line[c.pos] = in + c.store * feedback;
  if (++c.pos == c.line.size()) c.pos = 0;
  return out;
}

float Reverb::RunAllPass(AllPass& a, float in) {
  const float buffered = a.line[a.pos];
  a.line[a.pos] = in + buffered * 0.5f;
  if (++a.pos == a.line.size()) a.pos = 0;
  return buffered - in;
}

void Reverb::Process(float in, float& outLeft, float& outRight) {
  const float x = in * kInputGain;
  float l = 0.0f, r = 0.0f;
  for (std::size_t i = 0; i < combsL_.size(); ++i) {
    l += RunComb(combsL_[i], x, feedback_, damp_);
    r += RunComb(combsR_[i], x, feedback_, damp_);
  }
  for (std::size_t i = 0; i < passesL_.size(); ++i) {
    l = RunAllPass(passesL_[i], l);
    r = RunAllPass(passesR_[i], r);
  }
  outLeft = l;
  outRight = r;
}

// The line holds at least one sample, since Process reads it unconditionally, and the feedback
// limit of 0.9 makes the repeats fade.
Echo::Echo(double sampleRate, double delaySeconds, float feedback)
    : line_(std::max<std::size_t>(1, static_cast<std::size_t>(delaySeconds * sampleRate)), 0.0f),
      feedback_(std::clamp(feedback, 0.0f, 0.9f)) {}

float Echo::Process(float in) {
  const float delayed = line_[pos_];
  // The smoothed value is both returned and fed back, so each repeat is duller than the one
  // before.
  low_ += 0.35f * (delayed - low_);
  line_[pos_] = in + low_ * feedback_;
  if (++pos_ == line_.size()) pos_ = 0;
  return low_;
}

}  // namespace sound
