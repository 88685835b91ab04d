#pragma once

#include <string>
#include <vector>

namespace sound {

// One row of the sound table: a name the game plays and the recipe that makes it.
struct SoundEntry {
  std::string name;
  std::string recipe;
  bool loop = false;
  std::string description;
  int line = 0;
};

// The TAB-separated list of every sound the game plays (columns: name, recipe, loop, description).
class SoundTable {
 public:
  // Throws ParseError naming the file and line of the first problem.
  static std::vector<SoundEntry> Load(const std::string& path);
  static std::vector<SoundEntry> Parse(const std::string& text, const std::string& path);

  // The recipe path of an entry, resolved against the folder of the table.
  static std::string RecipePath(const std::string& tablePath, const SoundEntry& entry);
};

}  // namespace sound
