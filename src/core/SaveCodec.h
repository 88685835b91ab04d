#pragma once
// The save file's text: the root record as compact UTF-8 JSON, and reading it
// back over a record with every value checked. A document with a value that
// cannot be right (wrong type, NaN or infinite float, integer outside its
// range, a string over 4 KiB, a list over 10,000 entries, more than five
// profiles) is refused whole; values with game limits of their own (gold,
// level numbers) are brought within them. The writer applies the same limits,
// so it never writes a file the reader would refuse.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/SaveData.h"
#include "engine/data/Json.h"

namespace game {

class SaveCodec {
 public:
  static constexpr std::size_t kMaxStringBytes = 4 * 1024;
  static constexpr std::size_t kMaxListEntries = 10'000;
  // The save file is far smaller; anything larger is not a save (nor JSON the parser takes).
  static constexpr std::size_t kMaxFileBytes = eng::kMaxJsonBytes;

  // The file's text; nothing (with the reason) when a value cannot be written
  // or the text would be refused by DecodeOver.
  static std::optional<std::string> Encode(const SaveData& data, std::string* error);
  // Reads `text` over `target`: present keys replace fields, missing keys keep
  // them, unknown keys are ignored. On failure `target` is left untouched.
  static bool DecodeOver(std::string_view text, SaveData& target, std::string* error);
  // The string, list and profile limits over a whole document.
  static bool CheckLimits(const eng::Json& document, std::string* error);
};

}  // namespace game
