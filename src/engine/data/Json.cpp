/*
 * Wraps nlohmann::json with limits, error messages and float formatting. ParseJson runs
 * CheckJsonLimits before the library sees the text, then turns the library's exceptions into a
 * false return and a message. The `error` pointers may be null, in which case SetError drops the
 * message. FloatToJson prepares single floats for a document that DumpJson later writes.
 */
#include "engine/data/Json.h"

#include <charconv>

namespace eng {

namespace {

void SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

// nlohmann prefixes its messages with "[json.exception.parse_error.101] ".
std::string StripExceptionTag(std::string_view what) {
  if (!what.empty() && what.front() == '[') {
    const auto close = what.find("] ");
    if (close != std::string_view::npos) what.remove_prefix(close + 2);
  }
  return std::string(what);
}

}  // namespace

bool CheckJsonLimits(std::string_view text, std::string* error) {
  if (text.size() > kMaxJsonBytes) {
    SetError(error, "document is " + std::to_string(text.size()) + " bytes, more than the limit of " +
                        std::to_string(kMaxJsonBytes));
    return false;
  }
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        // Steps over the escaped character, so the quote in \" does not end the string.
        ++i;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    switch (c) {
      case '"':
        inString = true;
        break;
      case '[':
      case '{':
        if (++depth > kMaxJsonDepth) {
          SetError(error, "document is nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
          return false;
        }
        break;
      case ']':
      case '}':
        // A stray closer can take the depth below zero; the parser rejects such text afterwards.
        --depth;
        break;
      default:
        break;
    }
  }
  return true;
}

bool ParseJson(std::string_view text, Json& out, std::string* error) {
  if (!CheckJsonLimits(text, error)) return false;
  try {
    // Parsed into a local, so an exception leaves `out` as it was.
    Json parsed = Json::parse(text.begin(), text.end());
    out = std::move(parsed);
    return true;
  } catch (const Json::exception& e) {
    SetError(error, StripExceptionTag(e.what()));
    return false;
  }
}

std::string DumpJson(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

Json FloatToJson(float value) {
  char buffer[32];
  // 0.1f becomes the text 0.1 and then the double 0.1; widening it directly would write
  // 0.10000000149011612.
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
  double shortest = 0;
  std::from_chars(buffer, written.ptr, shortest);
  // For a rare float the shortest decimal, rounded to double and then to
  // float, lands on a neighbour; the exact value always comes back.
  if (static_cast<float>(shortest) != value) shortest = static_cast<double>(value);
  return Json(shortest);
}

}  // namespace eng
