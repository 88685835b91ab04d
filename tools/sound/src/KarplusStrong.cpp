/*
 * Simulates a plucked string with a delay line one period long. The constructor tunes the loop and
 * fills it with shaped noise of peak 1; each call to Next outputs one sample and writes a damped
 * version back in its place.
 */
#include "KarplusStrong.h"

#include <algorithm>
#include <cmath>

namespace sound {

KarplusStrong::KarplusStrong(double sampleRate, double freq, double t60, double bright, Random& rng) {
  const double period = sampleRate / std::clamp(freq, 20.0, sampleRate / 8.0);
  // The loop delay is split into whole samples, half a sample for the averaging and the rest for
  // the all-pass. At 48000 Hz and 440 Hz the period is 109.09, giving 108 whole samples and a
  // fraction of 0.59.
  const auto whole = static_cast<std::size_t>(std::floor(period - 0.6));
  const double fraction = period - 0.5 - static_cast<double>(whole);
  allpass_ = static_cast<float>((1.0 - fraction) / (1.0 + fraction));
  // Gain per trip round the loop: t60 * freq trips multiply up to 0.001, which is -60 dB.
  loss_ = static_cast<float>(std::pow(10.0, -3.0 / (std::max(t60, 0.05) * freq)));
  line_.resize(std::max<std::size_t>(whole, 2));

  // A softer pluck is a darker burst (two low-pass passes), shaped by where the string is plucked;
  // its mean is removed so the string carries no offset.
  const float a = static_cast<float>(0.04 + 0.5 * bright * bright);
  float low1 = 0.0f, low2 = 0.0f;
  std::vector<float> burst(line_.size());
  for (float& s : burst) {
    low1 += a * (rng.Bipolar() - low1);
    low2 += a * (low1 - low2);
    s = low2;
  }
  const std::size_t pick = std::max<std::size_t>(1, burst.size() / 7);
  for (std::size_t i = 0; i < line_.size(); ++i) line_[i] = burst[i] - (i >= pick ? burst[i - pick] : 0.0f) * 0.8f;
  float mean = 0.0f;
  for (float s : line_) mean += s;
  mean /= static_cast<float>(line_.size());
  // Starts above zero so a silent burst does not divide by zero.
  float peak = 1e-6f;
  for (float& s : line_) {
    s -= mean;
    peak = std::max(peak, std::abs(s));
  }
  for (float& s : line_) s /= peak;
}

float KarplusStrong::Next() {
  const float out = line_[pos_];
  // Averaging neighbouring samples damps high partials faster than low ones, as on a real string.
  const float averaged = loss_ * 0.5f * (out + prev_);
  prev_ = out;
  const float tuned = allpass_ * averaged + apIn_ - allpass_ * apOut_;
  apIn_ = averaged;
  apOut_ = tuned;
  line_[pos_] = tuned;
  if (++pos_ == line_.size()) pos_ = 0;
  return out;
}

}  // namespace sound
