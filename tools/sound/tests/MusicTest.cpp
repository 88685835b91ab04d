/*
 * Composes and renders a six-bar piece from recipe text, then checks the score's timing,
 * instruments and pitches and the finished audio. The tests share one helper that varies only the
 * style; two stop at the composed score and the last goes on to samples. The expected numbers
 * follow from the helper's tempo and form, so a change there must be carried into the tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Checker.h"
#include "MusicComposer.h"
#include "MusicRenderer.h"
#include "RecipeParser.h"

namespace sound {
namespace {

// Section A has four chords and B two, so form A B gives six bars, one per chord. At 150 beats a
// minute a four-beat bar lasts 1.6 s and the piece 9.6 s.
Recipe Music(const std::string& style) {
  return RecipeParser::ParseText(
      "music " + style + "\nseed 3\ntempo 150\nkey D minor\nsection A i VI III VII\nsection B iv V\nform A B\n",
      "m.recipe");
}

TEST(MusicComposerTest, ScoreFillsTheFormInTimeAndTune) {
  for (const std::string style : {"menu", "level"}) {
    const Recipe recipe = Music(style);
    const Score score = MusicComposer(*recipe.music, recipe.seed).Compose();
    EXPECT_DOUBLE_EQ(score.length, 6 * 4 * 60.0 / 150.0) << style;
    std::set<Instrument> used;
    for (const NoteEvent& n : score.notes) {
      used.insert(n.instrument);
      EXPECT_GT(n.start, -0.02) << style;
      EXPECT_LT(n.start, score.length) << style;
      EXPECT_GT(n.duration, 0.0) << style;
      EXPECT_GE(n.pan, -1.0f);
      EXPECT_LE(n.pan, 1.0f);
    }
    if (style == "menu") {
      EXPECT_EQ(used, (std::set<Instrument>{Instrument::Guitar, Instrument::Pad, Instrument::Flute}));
    } else {
      EXPECT_EQ(used, (std::set<Instrument>{Instrument::Guitar, Instrument::Bass, Instrument::Pad, Instrument::Marimba,
                                            Instrument::Kick, Instrument::Shaker, Instrument::Rim}));
    }
  }
}

TEST(MusicComposerTest, PitchedNotesStayInTheChordsScale) {
  const Recipe recipe = Music("level");
  const Score score = MusicComposer(*recipe.music, recipe.seed).Compose();
  const Harmony key(recipe.music->tonic, true);
  const std::vector<const char*> form{"i", "VI", "III", "VII", "iv", "V"};
  const double bar = 4 * 60.0 / 150.0;
  for (const NoteEvent& n : score.notes) {
    if (n.instrument == Instrument::Kick || n.instrument == Instrument::Shaker || n.instrument == Instrument::Rim)
      continue;
    // The 10 ms offset puts a slightly early note into the bar it belongs to: 1.595 s gives 1.605
    // / 1.6, so index 1 rather than 0. The clamp keeps starts before zero in the first bar and the
    // index within the six chords.
    const auto index = static_cast<std::size_t>(std::clamp((n.start + 0.01) / bar, 0.0, 5.0));
    const Chord chord = key.Parse(form[index]);
    EXPECT_TRUE(Harmony::InScale(key.ScaleFor(chord), static_cast<int>(n.midi)))
        << static_cast<int>(n.instrument) << " " << n.midi << " at " << n.start;
    if (n.instrument == Instrument::Pad) {
      EXPECT_TRUE(chord.Contains(static_cast<int>(n.midi)));
    }
  }
}

TEST(MusicRendererTest, RendersASeamlessStereoLoop) {
  const Recipe recipe = Music("level");
  const Audio audio = MusicRenderer::Render(recipe);
  EXPECT_EQ(audio.channels, 2);
  // 9.6 s at 44100 Hz is 423360 frames; rounding absorbs floating-point error in the product.
  EXPECT_EQ(audio.Frames(), static_cast<std::size_t>(std::llround(6 * 4 * 60.0 / 150.0 * 44100)));
  const Measurement m = Checker::Measure(audio);
  EXPECT_NEAR(m.peakDb, -3.0, 0.01);
  EXPECT_TRUE(Checker::Problems(m, true).empty());

  // Both channels carry sound, and they differ (instruments are spread).
  double diff = 0.0, left = 0.0;
  for (std::size_t i = 0; i < audio.Frames(); ++i) {
    left += std::abs(audio.samples[2 * i]);
    diff += std::abs(audio.samples[2 * i] - audio.samples[2 * i + 1]);
  }
  EXPECT_GT(left, 0.0);
  // Dividing by the left channel's total makes the threshold independent of loudness.
  EXPECT_GT(diff / left, 0.05);
  EXPECT_EQ(audio.samples, MusicRenderer::Render(recipe).samples);
}

}  // namespace
}  // namespace sound
