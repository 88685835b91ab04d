/*
 * Renders small recipes written inline and measures the resulting mono samples for length, level,
 * pitch, repeatability, looping and effect tails. Text goes through the parser and then the
 * renderer, so a failure can come from either. Most checks use time windows placed where the
 * recipe's timings make the expected sound or silence clear.
 */
#include <gtest/gtest.h>

#include "Checker.h"
#include "RecipeParser.h"
#include "Signal.h"
#include "SoundRenderer.h"

namespace sound {
namespace {

using test::Peak;
using test::Rms;
using test::ZeroCrossingHz;

std::vector<float> Render(const std::string& text, bool loop = false) {
  return SoundRenderer::Render(RecipeParser::ParseText(text, "test.recipe"), loop);
}

TEST(SoundRendererTest, LengthPeakAndEdges) {
  const auto s = Render("length 0.5\npeak -6\nlayer sine\n  freq 440\n  adsr 0.01 0.1 0.6 0.1\n");
  // Half a second at 44100 Hz. This check is fatal because front() and back() below need a
  // non-empty vector.
  ASSERT_EQ(s.size(), 22050u);
  EXPECT_NEAR(Peak(s), std::pow(10.0, -6.0 / 20.0), 1e-6);
  EXPECT_EQ(s.front(), 0.0f);
  EXPECT_LT(std::abs(s.back()), 1e-4f);
  const Measurement m = Checker::Measure(Audio{1, kSampleRate, s});
  EXPECT_TRUE(Checker::Problems(m, false).empty());
}

TEST(SoundRendererTest, PitchFollowsFreqSweepsAndNotes) {
  const auto steady = Render("length 1\nlayer sine\n  freq A4\n");
  EXPECT_NEAR(ZeroCrossingHz(steady, 0.1, 0.9), 440.0, 3.0);

  const auto sweep = Render("length 1\nlayer triangle\n  freq 200 -> 800\n");
  // The expected values fit a sweep that rises by equal ratios: from 200 to 800 Hz it averages
  // about 214 Hz over the first tenth and 747 Hz over the last. Each crossing counts for 10 Hz in
  // a 0.1 s window, hence the wide tolerances.
  EXPECT_NEAR(ZeroCrossingHz(sweep, 0.0, 0.1), 215.0, 15.0);
  EXPECT_NEAR(ZeroCrossingHz(sweep, 0.9, 1.0), 745.0, 30.0);

  const auto bent = Render("length 1\nlayer sine\n  freq 300\n  bend 12\n  glide 0.5\n");
  // Twelve semitones double 300 Hz to 600 Hz; measuring starts at 0.6 s, after the 0.5 s glide has
  // finished.
  EXPECT_NEAR(ZeroCrossingHz(bent, 0.6, 0.95), 600.0, 6.0);

  const auto notes = Render("length 1\nlayer sine\n  notes A3 A5\n  times 0 0.5\n  length 0.45\n");
  EXPECT_NEAR(ZeroCrossingHz(notes, 0.05, 0.4), 220.0, 5.0);
  EXPECT_NEAR(ZeroCrossingHz(notes, 0.55, 0.9), 880.0, 8.0);
  // The first note ends at 0.45 s and the second starts at 0.5 s, so this window lies in the gap
  // between them.
  EXPECT_LT(Rms(notes, 0.455, 0.495), 1e-3);
}

TEST(SoundRendererTest, SameSeedSameSamplesOtherSeedOtherNoise) {
  const std::string body = "length 0.3\nlayer noise\n  color pink\n  lowpass 3000\nlayer crackle\n  density 200\n";
  const auto a = Render("seed 3\n" + body);
  EXPECT_EQ(a, Render("seed 3\n" + body));
  EXPECT_NE(a, Render("seed 4\n" + body));
}

TEST(SoundRendererTest, LoopEndsWhereItStartsWithoutFading) {
  const std::string text =
      "length 1.5\nlayer noise\n  color brown\n  lowpass 500\nlayer saw\n  freq 97\n  lowpass 800\n";
  const auto loop = Render(text, true);
  ASSERT_EQ(loop.size(), static_cast<std::size_t>(1.5 * kSampleRate));
  const Measurement m = Checker::Measure(Audio{1, kSampleRate, loop});
  EXPECT_TRUE(Checker::Problems(m, true).empty());
  // A fade at either edge would pull the level there well below the average, so both 50 ms edges
  // are compared with the whole loop.
  EXPECT_GT(Rms(loop, 1.45, 1.5), 0.4 * Rms(loop, 0.0, 1.5));
  EXPECT_GT(Rms(loop, 0.0, 0.05), 0.4 * Rms(loop, 0.0, 1.5));

  const auto once = Render(text, false);
  EXPECT_LT(std::abs(once.back()), 1e-3f);
}

TEST(SoundRendererTest, ReverbAndEchoAddATail) {
  const std::string tick = "length 1\nlayer sine\n  freq 600\n  length 0.05\n  perc 0.002 0.01\n";
  EXPECT_LT(Rms(Render(tick), 0.3, 0.6), 1e-5);
  EXPECT_GT(Rms(Render("reverb 0.7 0.3\n" + tick), 0.3, 0.6), 1e-3);
  // The window brackets 0.25 s, where the first repeat of the tick is expected.
  EXPECT_GT(Rms(Render("echo 0.25 0.4 0.5\n" + tick), 0.24, 0.3), 1e-3);
}

// Silence has a peak of zero, so no gain can bring it to -3 dB.
TEST(SoundRendererTest, SilenceIsLeftAlone) {
  std::vector<float> s(100, 0.0f);
  SoundRenderer::Normalise(s, -3.0);
  EXPECT_EQ(Peak(s), 0.0f);
}

}  // namespace
}  // namespace sound
