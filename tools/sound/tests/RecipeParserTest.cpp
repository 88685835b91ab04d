/*
 * Pins down the recipe language by parsing short texts and comparing the resulting Recipe or the
 * exact error message. Sound recipes consist of global settings followed by layers, while music
 * recipes hold sections and a form. Errors arrive as ParseError, with the file name and usually a
 * line number in the text, so rewording a message or moving a check to another line breaks these
 * tests.
 */
#include <gtest/gtest.h>

#include "RecipeParser.h"

namespace sound {
namespace {

TEST(RecipeParserTest, ReadsGlobalsLayersSweepsAndFilters) {
  // The '#' in C#5 belongs to the note, while the one before "three strikes" starts a comment, so
  // the parser has to tell them apart.
  const Recipe r = RecipeParser::ParseText(R"(# a bell over a swish
length 0.8
peak -6
seed 42
reverb 0.5 0.2 0.7
echo 0.12 0.3 0.25

layer noise
  color pink
  length 0.2
  adsr 0.01 0.05 0.4 0.08
  bandpass 1500 -> 4000 q 0.9
  lowpass 7000

layer fm
  start 0.1
  notes C#5 Eb5 A4   # three strikes
  times 0 0.1 0.25
  ratio 3.5
  index 2 -> 0.1
  perc 0.003 0.3
)",
                                           "bell.recipe");
  EXPECT_DOUBLE_EQ(r.length, 0.8);
  EXPECT_DOUBLE_EQ(r.peakDb, -6.0);
  EXPECT_EQ(r.seed, 42u);
  EXPECT_DOUBLE_EQ(r.reverbDamp, 0.7);
  EXPECT_DOUBLE_EQ(r.echoDelay, 0.12);
  ASSERT_EQ(r.layers.size(), 2u);

  const Layer& swish = r.layers[0];
  EXPECT_EQ(swish.source, Source::Noise);
  EXPECT_EQ(swish.color, NoiseColor::Pink);
  EXPECT_EQ(swish.env.kind, EnvelopeKind::Adsr);
  EXPECT_DOUBLE_EQ(swish.env.sustain, 0.4);
  ASSERT_EQ(swish.filters.size(), 2u);
  EXPECT_EQ(swish.filters[0].mode, FilterMode::Bandpass);
  EXPECT_DOUBLE_EQ(swish.filters[0].cutoff.from, 1500.0);
  EXPECT_DOUBLE_EQ(swish.filters[0].cutoff.to, 4000.0);
  EXPECT_DOUBLE_EQ(swish.filters[0].q, 0.9);
  // A cutoff without '->' still fills the end of the sweep, so code reading it needs no special
  // case for fixed values.
  EXPECT_DOUBLE_EQ(swish.filters[1].cutoff.to, 7000.0);

  const Layer& bell = r.layers[1];
  EXPECT_EQ(bell.source, Source::Fm);
  EXPECT_EQ(bell.line, 15);
  ASSERT_EQ(bell.notes.size(), 3u);
  // C#5 is four semitones above A4: 440 * 2^(4/12) is about 554.37 Hz.
  EXPECT_NEAR(bell.notes[0], 554.37, 0.01);
  EXPECT_NEAR(bell.notes[2], 440.0, 1e-9);
  EXPECT_EQ(bell.times, (std::vector<double>{0, 0.1, 0.25}));
  EXPECT_DOUBLE_EQ(bell.index.from, 2.0);
  EXPECT_DOUBLE_EQ(bell.index.to, 0.1);
  EXPECT_EQ(bell.env.kind, EnvelopeKind::Perc);
}

TEST(RecipeParserTest, ReadsMusic) {
  const Recipe r = RecipeParser::ParseText(
      "music level\ntempo 108\nkey F# minor\nsection A i VI\nsection B iv V\nform A B A\n", "m");
  ASSERT_TRUE(r.music);
  EXPECT_EQ(r.music->style, "level");
  // F# without an octave becomes 54, the F# below middle C (60).
  EXPECT_EQ(r.music->tonic, 54);
  EXPECT_TRUE(r.music->minor);
  EXPECT_EQ(r.music->form, (std::vector<std::string>{"A", "B", "A"}));
  EXPECT_EQ(r.music->sections.at("B"), (std::vector<std::string>{"iv", "V"}));
}

TEST(RecipeParserTest, ErrorsNameTheFileAndLine) {
  // Faults in a single line name that line. Those that need the whole layer, such as a late start
  // or unequal counts of notes and times, name the line that opens the layer. A missing layer or
  // an undefined section in the form has no line number at all.
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"length 1\nlayer sine\n  frq 440\n", "x.recipe:3: unknown layer key 'frq'"},
      {"lenght 1\n", "x.recipe:1: unknown key 'lenght'"},
      {"length 1\nlayer organ\n", "x.recipe:2: unknown layer type 'organ'"},
      {"length 1\nlayer sine\n  freq 44O\n", "x.recipe:3: '44O' is not a number"},
      {"length 1\nlayer sine\n  freq 300 ->\n", "x.recipe:3: '->' needs a value after it"},
      {"length 1\nlayer sine\n  adsr 0.1 0.2 0.3\n", "x.recipe:3: 'adsr' takes 4 values, got 3"},
      {"length 1\nlayer sine\n  adsr 0.1 0.2 1.5 0.1\n", "x.recipe:3: 'adsr' needs a value from 0 to 1"},
      {"length 1\nlayer sine\n  lowpass 500 res 2\n", "x.recipe:3: expected 'q VALUE' after the cutoff"},
      {"peak 0\nlayer sine\n", "x.recipe:1: 'peak' must lie between -30 and -0.5 dBFS"},
      {"length 0.5\nlayer sine\n  start 0.5\n", "x.recipe:2: layer starts after the end of the sound"},
      {"length 1\n", "x.recipe: a sound needs at least one layer"},
      {"length 1\nlayer sine\n  notes A4 B4 C5\n  times 0 0.1\n",
       "x.recipe:2: 'notes' and 'times' must have the same count"},
      {"music menu\nlayer sine\n", "x.recipe:2: music recipes have no layers"},
      {"music menu\nsection A i\nform A C\n", "x.recipe: form names section 'C' which is not defined"},
      {"music menu\nkey H minor\n", "x.recipe:2: 'H' is not a note name"},
  };
  // Only ParseError is caught, so another exception type fails the test, as does parsing without
  // an error.
  for (const auto& c : cases) {
    try {
      RecipeParser::ParseText(c.text, "x.recipe");
      ADD_FAILURE() << "no error for: " << c.text;
    } catch (const ParseError& e) {
      EXPECT_EQ(std::string(e.what()), c.message) << c.text;
    }
  }
}

// The number is 12 * (octave + 1) plus the pitch class, so B-1 is 0 + 11 = 11. G#10 is 132 + 8 =
// 140, so results are not capped at MIDI's 127. A missing octave, a lowercase letter or trailing
// characters give nullopt.
TEST(RecipeParserTest, NoteNames) {
  const struct {
    const char* word;
    std::optional<int> midi;
  } cases[] = {
      {"A4", 69},           {"C4", 60},           {"C#5", 73},           {"Eb3", 51},
      {"B-1", 11},          {"G#10", 140},        {"H4", std::nullopt},  {"A", std::nullopt},
      {"A#", std::nullopt}, {"a4", std::nullopt}, {"C4x", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(RecipeParser::NoteNumber(c.word), c.midi) << c.word;
}

}  // namespace
}  // namespace sound
