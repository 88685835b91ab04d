/*
 * Tests the checker on synthetic tones and on a temporary folder. The first test damages a good
 * tone in one way per case and compares the complete problem list, so an extra, missing or
 * reordered message fails too. The second writes real WAV files and counts the problems with a
 * table, without one and with an index file.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>

#include "Checker.h"

namespace sound {
namespace {

// At 441 Hz a cycle is exactly 100 samples, so a tone of one second ends on a whole cycle and
// loops cleanly. With fadeEnds, half a sine arch brings the first and last samples to zero.
Audio Tone(double seconds, float level, bool fadeEnds) {
  Audio a{1, 44100, {}};
  const auto n = static_cast<std::size_t>(seconds * 44100);
  for (std::size_t i = 0; i < n; ++i) {
    double g = level;
    if (fadeEnds) g *= std::sin(std::numbers::pi * static_cast<double>(i) / static_cast<double>(n - 1));
    a.samples.push_back(
        static_cast<float>(g * std::sin(2.0 * std::numbers::pi * 441.0 * static_cast<double>(i) / 44100.0)));
  }
  return a;
}

TEST(CheckerTest, FindsEachKindOfProblem) {
  Audio clicking = Tone(0.5, 0.7f, true);
  clicking.samples.back() = 0.3f;
  Audio offset = Tone(0.5, 0.3f, true);
  // The faded ends now sit at 0.1 instead of zero, which is why this case expects both clicks
  // besides the offset.
  for (float& s : offset.samples) s += 0.1f;
  Audio seam = Tone(1.0, 0.5f, false);
  // A quarter cycle is cut, so the last sample is near -0.5 while the first is 0.
  seam.samples.resize(seam.samples.size() - 25);  // the loop no longer ends on a whole cycle

  const struct {
    const char* name;
    Audio audio;
    bool loop;
    std::vector<std::string> problems;
  } cases[] = {
      {"clean", Tone(0.5, 0.7f, true), false, {}},
      {"loud", Tone(0.5, 1.0f, true), false, {"clips"}},
      {"quiet", Tone(0.5, 0.005f, true), false, {"silent"}},
      {"click", clicking, false, {"ends with a click"}},
      {"offset", offset, false, {"DC offset", "starts with a click", "ends with a click"}},
      {"loop", Tone(1.0, 0.5f, false), true, {}},
      {"seam", seam, true, {"loop seam jumps"}},
      {"empty", Audio{}, false, {"empty"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Checker::Problems(Checker::Measure(c.audio), c.loop), c.problems) << c.name;
}

TEST(CheckerTest, ChecksAFolderAgainstTheTable) {
  const auto dir = std::filesystem::temp_directory_path() / "soundgen_checker_test";
  // Files left by an aborted run would change the counts below.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  Wav::Write((dir / "good.wav").string(), Tone(0.3, 0.7f, true));
  Wav::Write((dir / "stray.wav").string(), Tone(0.3, 0.7f, true));
  const std::vector<SoundEntry> table{{"good", "r", false, "", 1}, {"gone", "r", false, "", 2}};

  std::ostringstream report;
  // One problem is the file without a row, the other the row without a file.
  EXPECT_EQ(Checker::CheckFolder(dir.string(), &table, report), 2);
  EXPECT_NE(report.str().find("stray.wav"), std::string::npos);
  EXPECT_NE(report.str().find("not in the table"), std::string::npos);
  EXPECT_NE(report.str().find("gone.wav: missing"), std::string::npos);

  std::ostringstream alone;
  EXPECT_EQ(Checker::CheckFolder(dir.string(), nullptr, alone), 0);

  // A loop is only fine as a loop: the folder's index says which files are.
  Wav::Write((dir / "hum.wav").string(), Tone(1.0, 0.5f, false));
  std::ostringstream unknown;
  // Judged as a one-shot, the unfaded tone stops at about -0.03 rather than at zero.
  EXPECT_EQ(Checker::CheckFolder(dir.string(), nullptr, unknown), 1);
  // The temporary stream closes at the end of this statement, so the index is complete before the
  // folder is checked.
  std::ofstream(dir / "index.tsv") << "name\tfile\tloop\tchannels\tseconds\nhum\thum.wav\tyes\t1\t1\n";
  std::ostringstream indexed;
  EXPECT_EQ(Checker::CheckFolder(dir.string(), nullptr, indexed), 0) << indexed.str();
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace sound
