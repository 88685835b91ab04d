/*
 * Checks how Harmony spells chords, bends scales and places voices, with chord tones as pitch
 * classes 0 to 11 (C is 0) and sounding notes as MIDI numbers. Parse turns a numeral into the
 * chord that both ScaleFor and Voice take. Voice also gets its own previous result, so that test
 * depends on the order of its progression.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "Harmony.h"

namespace sound {
namespace {

TEST(HarmonyTest, SpellsNumeralsInTheKey) {
  const Harmony aMinor(57, true);
  const Harmony gMajor(55, false);
  // Tones are compared in order, root first. V in A minor is 4, 8, 11 with a raised third (G#),
  // while VII keeps the natural G (7).
  const struct {
    const Harmony& key;
    const char* numeral;
    std::vector<int> tones;
  } cases[] = {
      {aMinor, "i", {9, 0, 4}},          {aMinor, "VI", {5, 9, 0}},  {aMinor, "III", {0, 4, 7}},
      {aMinor, "VII", {7, 11, 2}},       {aMinor, "iv", {2, 5, 9}},  {aMinor, "V", {4, 8, 11}},
      {gMajor, "I", {7, 11, 2}},         {gMajor, "vi", {4, 7, 11}}, {gMajor, "V7", {2, 6, 9, 0}},
      {gMajor, "IVmaj7", {0, 4, 7, 11}}, {gMajor, "ii", {9, 0, 4}},  {gMajor, "Isus4", {7, 0, 2}},
  };
  for (const auto& c : cases) EXPECT_EQ(c.key.Parse(c.numeral).tones, c.tones) << c.numeral;
  EXPECT_THROW(aMinor.Parse("VIII"), std::runtime_error);
  EXPECT_THROW(aMinor.Parse("Vdim"), std::runtime_error);
}

TEST(HarmonyTest, ScaleBendsToTheChord) {
  const Harmony aMinor(57, true);
  const auto overV = aMinor.ScaleFor(aMinor.Parse("V"));
  EXPECT_TRUE(Harmony::InScale(overV, 68));   // G#
  EXPECT_FALSE(Harmony::InScale(overV, 67));  // G
  const auto overI = aMinor.ScaleFor(aMinor.Parse("i"));
  EXPECT_TRUE(Harmony::InScale(overI, 67));
}

TEST(HarmonyTest, VoicingsHoldTheChordInRangeAndMoveLittle) {
  const Harmony aMinor(57, true);
  std::vector<int> previous;
  int totalMotion = 0;
  for (const char* numeral : {"i", "VI", "III", "VII", "iv", "V", "i"}) {
    const Chord chord = aMinor.Parse(numeral);
    const auto v = Harmony::Voice(chord, 4, 48, 67, previous);
    ASSERT_EQ(v.size(), 4u);
    EXPECT_TRUE(std::is_sorted(v.begin(), v.end()));
    std::set<int> classes;
    for (int m : v) {
      EXPECT_GE(m, 48);
      EXPECT_LE(m, 67);
      EXPECT_TRUE(chord.Contains(m)) << numeral << " " << m;
      classes.insert(m % 12);
    }
    // Four voices share a triad's three tones, so one is doubled and none may be missing.
    EXPECT_EQ(classes.size(), 3u) << numeral;
    if (!previous.empty()) {
      int motion = 0;
      for (std::size_t i = 0; i < 4; ++i) motion += std::abs(v[i] - previous[i]);
      EXPECT_LE(motion, 8) << numeral;
      totalMotion += motion;
    }
    previous = v;
  }
  EXPECT_LE(totalMotion, 30);
  // Of the chord A, C, E only C (60) lies within 60 to 61, so no full voicing exists.
  EXPECT_THROW(Harmony::Voice(aMinor.Parse("i"), 4, 60, 61, {}), std::runtime_error);
}

}  // namespace
}  // namespace sound
