#pragma once
// The play log "log.csv" that debug builds keep in the save folder to tune
// levels: a header line, then one ";"-separated line per completed level.

#include <filesystem>
#include <string>

namespace game {

class PlayLog {
 public:
  static constexpr const char* kFileName = "log.csv";
  static constexpr const char* kHeader =
      "User;Chapter;Level;LevelFileName;Time;CartasMesa;CartasDeck;CartasDeckVirado;Stars";

  struct Entry {
    std::string user;
    int chapter = 0;
    int level = 0;
    int levelFileName = 0;
    double seconds = 0;
    int tableCards = 0;
    int stockCards = 0;
    int wasteCards = 0;
    int stars = 0;
  };

  // The entry's fields joined with ";" (the time with a "." for decimals).
  static std::string Line(const Entry& entry);
  // Appends the entry's line to the log in `folder`, starting the file with
  // the header when it is missing or empty. A failed write is logged.
  static void Append(const std::filesystem::path& folder, const Entry& entry);
};

}  // namespace game
