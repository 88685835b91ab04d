#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "SoundTable.h"
#include "Wav.h"

namespace sound {

// Renders the sounds of a table into a folder as <name>.wav, several at a time, plus index.tsv.
class Generator {
 public:
  // Renders one table entry's recipe (effects mono, music stereo).
  static Audio RenderEntry(const std::string& tablePath, const SoundEntry& entry);

  // Returns the number of sounds that failed; each failure is reported on `log`.
  static int Run(const std::string& tablePath, const std::string& outDir, unsigned jobs, std::ostream& log);
};

}  // namespace sound
