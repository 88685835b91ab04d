/*
 * Adds a result to the log by reading the whole file, appending one line in memory and writing
 * everything back in a single atomic write.
 */
#include "play/PlayLog.h"

#include <sstream>

#include "engine/base/Log.h"
#include "engine/data/AtomicFile.h"

namespace game {

std::string PlayLog::Line(const Entry& e) {
  // The field order must match kHeader. The stream keeps six significant digits, so 1234.567
  // seconds is written as 1234.57.
  std::ostringstream out;
  out << e.user << ';' << e.chapter << ';' << e.level << ';' << e.levelFileName << ';' << e.seconds << ';'
      << e.tableCards << ';' << e.stockCards << ';' << e.wasteCards << ';' << e.stars;
  return out.str();
}

void PlayLog::Append(const std::filesystem::path& folder, const Entry& entry) {
  const std::filesystem::path path = folder / kFileName;
  std::string text;
  // An absent file reads as empty.
  if (!eng::ReadFile(path, &text, nullptr)) text.clear();
  if (text.empty()) text = std::string(kHeader) + "\n";
  text += Line(entry) + "\n";
  std::string error;
  if (!eng::WriteFileAtomically(path, text, &error)) eng::Log::Warning("Play log not written: " + error);
}

}  // namespace game
