#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "SoundTable.h"
#include "Wav.h"

namespace sound {

// Level measurements of one sound file.
struct Measurement {
  double seconds = 0.0;
  double peakDb = -200.0;
  double rmsDb = -200.0;
  double dc = 0.0;
  double edgeIn = 0.0;
  double edgeOut = 0.0;
  double seamJump = 0.0;
  double typicalStep = 0.0;
};

// Measures rendered files and tells which ones clip, are silent, click or do not loop cleanly.
class Checker {
 public:
  static constexpr double kClipDb = -0.1;
  static constexpr double kSilentPeakDb = -40.0;
  static constexpr double kSilentRmsDb = -60.0;
  static constexpr double kEdgeLimit = 0.01;

  static Measurement Measure(const Audio& audio);
  // The problems found, empty when the file is fine.
  static std::vector<std::string> Problems(const Measurement& m, bool loop);

  // Checks every .wav in dir; with a table, also that each listed sound is there. Loop flags come from
  // the table, else from the folder's index.tsv. Returns the number of failing files.
  static int CheckFolder(const std::string& dir, const std::vector<SoundEntry>* table, std::ostream& out);
};

}  // namespace sound
