#pragma once
// JSON documents for the engine's files: one value type, size and depth limits
// checked before parsing, compact writing, and the float form used in files.

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace eng {

// Objects keep their keys in insertion order, so records write in field order.
using Json = nlohmann::ordered_json;

inline constexpr std::size_t kMaxJsonBytes = 4 * 1024 * 1024;
inline constexpr int kMaxJsonDepth = 64;

// Refuses text over kMaxJsonBytes or with brackets nested deeper than
// kMaxJsonDepth, scanning without recursion and skipping string contents.
bool CheckJsonLimits(std::string_view text, std::string* error);

// CheckJsonLimits, then parses; on failure `out` is left unchanged.
bool ParseJson(std::string_view text, Json& out, std::string* error);

// Compact text; invalid UTF-8 in strings is replaced rather than failing.
std::string DumpJson(const Json& value);

// The JSON number for a float: the shortest decimal that reads back (through
// double, as the parser does) to the same float. The float must be finite.
Json FloatToJson(float value);

}  // namespace eng
