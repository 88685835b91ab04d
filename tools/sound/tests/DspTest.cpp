/*
 * Tests the signal building blocks by measuring what they put out. Filters are judged by the gain
 * of a steady sine, envelopes by their value at chosen times, and the plucked string by its period
 * and its loss of level. The bounds are tolerances rather than exact samples, so small numerical
 * changes still pass.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Filter.h"
#include "KarplusStrong.h"
#include "Recipe.h"
#include "Signal.h"
#include "SoundRenderer.h"

namespace sound {
namespace {

// Measures from 0.2 seconds on, so the filter's start-up does not count. Dividing by the square
// root of 0.5, the RMS of a full-scale sine, makes an unchanged signal read 1.
double GainAt(FilterMode mode, double cutoff, double freq) {
  Filter f(mode, kSampleRate);
  f.Set(cutoff, 0.707);
  std::vector<float> out;
  for (int n = 0; n < kSampleRate / 2; ++n) {
    out.push_back(f.Process(static_cast<float>(std::sin(2.0 * std::numbers::pi * freq * n / kSampleRate))));
  }
  return test::Rms(out, 0.2, 0.5) / std::sqrt(0.5);
}

TEST(FilterTest, PassesAndStopsTheRightBands) {
  const struct {
    FilterMode mode;
    double cutoff, freq, lo, hi;
  } cases[] = {
      {FilterMode::Lowpass, 2000, 200, 0.97, 1.03},   {FilterMode::Lowpass, 2000, 16000, 0.0, 0.03},
      {FilterMode::Highpass, 2000, 200, 0.0, 0.02},   {FilterMode::Highpass, 2000, 16000, 0.95, 1.05},
      {FilterMode::Bandpass, 2000, 2000, 0.95, 1.05}, {FilterMode::Bandpass, 2000, 100, 0.0, 0.1},
  };
  for (const auto& c : cases) {
    const double g = GainAt(c.mode, c.cutoff, c.freq);
    EXPECT_GE(g, c.lo) << static_cast<int>(c.mode) << " at " << c.freq;
    EXPECT_LE(g, c.hi) << static_cast<int>(c.mode) << " at " << c.freq;
  }
}

TEST(EnvelopeTest, ShapesStartAndEndAtZero) {
  const Envelope adsr{EnvelopeKind::Adsr, 0.1, 0.2, 0.5, 0.3};
  EXPECT_DOUBLE_EQ(adsr.Gain(0.0, 2.0), 0.0);
  EXPECT_NEAR(adsr.Gain(0.1, 2.0), 1.0, 1e-9);
  EXPECT_NEAR(adsr.Gain(1.0, 2.0), 0.5, 0.01);
  // The release covers the last 0.3 seconds, from 1.7 to 2.0, so 1.85 is its midpoint and half of
  // the 0.5 sustain remains.
  EXPECT_NEAR(adsr.Gain(1.85, 2.0), 0.25, 0.01);
  EXPECT_LT(adsr.Gain(1.9999, 2.0), 1e-6);
  EXPECT_EQ(adsr.Gain(2.0, 2.0), 0.0);

  const Envelope perc{EnvelopeKind::Perc, 0.01, 0.2, 0.0, 0.01};
  // The attack takes 0.01 and the decay constant is 0.2, so 0.21 is one time constant past the
  // peak.
  EXPECT_NEAR(perc.Gain(0.21, 2.0), std::exp(-1.0), 1e-9);

  // An attack longer than the note is squeezed into its first half.
  const Envelope slow{EnvelopeKind::Flat, 1.0, 0.0, 1.0, 0.01};
  EXPECT_NEAR(slow.Gain(0.05, 0.1), 1.0, 1e-9);
}

TEST(KarplusStrongTest, RingsAtItsPitchAndDecays) {
  for (double freq : {110.0, 220.0, 659.26}) {
    Random rng(5);
    KarplusStrong string(kSampleRate, freq, 1.0, 0.5, rng);
    std::vector<float> s(kSampleRate * 12 / 10);
    for (float& x : s) x = string.Next();
    const double period = kSampleRate / freq;
    // The search stays within 20 percent of the expected period, which rules out a match at twice
    // the period. For 220 Hz the period is 200.45 samples and the lags run from 160 to 240; a
    // whole-number lag needs the tolerance of one sample.
    const std::size_t lag =
        test::BestPeriod(s, 4410, 4410, static_cast<std::size_t>(period * 0.8), static_cast<std::size_t>(period * 1.2));
    EXPECT_NEAR(static_cast<double>(lag), period, 1.0) << freq;
    EXPECT_LT(test::Rms(s, 1.0, 1.1), 0.2 * test::Rms(s, 0.05, 0.15)) << freq;
  }
}

}  // namespace
}  // namespace sound
