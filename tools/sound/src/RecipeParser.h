#pragma once

#include <stdexcept>
#include <string>

#include "Recipe.h"

namespace sound {

// A recipe or table that cannot be read; the message names the file and line.
class ParseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads the line-based recipe format (see docs/sounds.md).
class RecipeParser {
 public:
  static Recipe ParseFile(const std::string& path);
  static Recipe ParseText(const std::string& text, const std::string& path);

  // A note name such as "A4", "C#5", "Eb3" to its MIDI number; nullopt if it is not one.
  static std::optional<int> NoteNumber(const std::string& word);
};

}  // namespace sound
