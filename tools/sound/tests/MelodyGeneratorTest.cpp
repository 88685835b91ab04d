/*
 * Checks generated melodies against musical rules instead of fixed tunes. The first test composes
 * over the same sixteen bars with forty seeds and checks range, scale, leaps, repeated notes and
 * phrase endings. The second confirms that the random generator's seed settles the tune. Positions
 * are in beats, with four beats to a bar and four bars to a phrase.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "MelodyGenerator.h"

namespace sound {
namespace {

// The limits 64 and 81 are the ones the range checks below expect. In each inner list the
// magnitudes add up to four beats, one bar: 1 + 1 + 2 for {-1, 1, 2}.
MelodyStyle Style() {
  return {
      64, 81, {{2, 2}, {1, 1, 2}, {1.5, 0.5, 2}, {1, 1, 1, 1}, {-1, 1, 2}, {0.5, 0.5, 1, 2}}, {{4}, {3, -1}, {2, -2}}};
}

std::vector<Chord> Bars(const Harmony& key, const std::vector<const char*>& numerals) {
  std::vector<Chord> bars;
  for (const char* n : numerals) bars.push_back(key.Parse(n));
  return bars;
}

TEST(MelodyGeneratorTest, FollowsTheRulesOverManySeeds) {
  const Harmony aMinor(57, true);
  const auto bars =
      Bars(aMinor, {"i", "VI", "III", "VII", "i", "VI", "iv", "V", "VI", "VII", "i", "III", "iv", "VI", "V", "V"});
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    Random rng(seed);
    MelodyGenerator generator(aMinor, Style(), rng);
    const auto notes = generator.Compose(bars, 69);
    ASSERT_FALSE(notes.empty());
    int repeats = 0;
    for (std::size_t i = 0; i < notes.size(); ++i) {
      const MelodyNote& n = notes[i];
      const auto bar = static_cast<std::size_t>(n.beat / 4);
      const Chord& chord = bars[bar];
      EXPECT_GE(n.midi, 64);
      EXPECT_LE(n.midi, 81);
      EXPECT_TRUE(Harmony::InScale(aMinor.ScaleFor(chord), n.midi)) << "seed " << seed << " note " << i;
      // True on the first and third beats of a bar: beat 6 lies in bar 1 at offset 2 and counts,
      // while 6.5 does not.
      const bool strong = std::fmod(n.beat - 4.0 * static_cast<double>(bar), 2.0) == 0.0;
      if (strong) {
        EXPECT_TRUE(chord.Contains(n.midi)) << "seed " << seed << " beat " << n.beat;
      }
      if (i > 0) {
        const int leap = std::abs(n.midi - notes[i - 1].midi);
        EXPECT_LE(leap, 9) << "seed " << seed << " note " << i;
        repeats += leap == 0;
      }
    }
    // Fewer than a quarter of the notes may repeat the one before.
    EXPECT_LT(repeats * 4, static_cast<int>(notes.size())) << "seed " << seed;

    // Each four-bar phrase ends on a chord tone of its last bar; the answering phrases on the root.
    for (std::size_t phrase = 0; phrase < 4; ++phrase) {
      const MelodyNote* last = nullptr;
      for (const MelodyNote& n : notes) {
        // Each match overwrites the last, leaving the final note of the phrase. Phrase 1 spans
        // beats 16 to 32, so its closing bar is index 7, starting at beat 28.
        if (n.beat >= 16.0 * phrase && n.beat < 16.0 * (phrase + 1)) last = &n;
      }
      ASSERT_NE(last, nullptr);
      const Chord& chord = bars[phrase * 4 + 3];
      EXPECT_GE(last->beat, 16.0 * phrase + 12.0) << "seed " << seed;
      EXPECT_TRUE(chord.Contains(last->midi)) << "seed " << seed << " phrase " << phrase;
      if (phrase % 2 == 1) {
        EXPECT_EQ(last->midi % 12, chord.root) << "seed " << seed << " phrase " << phrase;
      }
    }
  }
}

TEST(MelodyGeneratorTest, SameSeedSameTune) {
  const Harmony gMajor(55, false);
  const auto bars = Bars(gMajor, {"I", "V", "vi", "IV"});
  // Two generators with equal seeds are needed, since composing draws from the one it is given and
  // a shared one would have moved on.
  Random a(7), b(7);
  const auto first = MelodyGenerator(gMajor, Style(), a).Compose(bars, 67);
  const auto second = MelodyGenerator(gMajor, Style(), b).Compose(bars, 67);
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].midi, second[i].midi);
    EXPECT_EQ(first[i].beat, second[i].beat);
  }
}

}  // namespace
}  // namespace sound
