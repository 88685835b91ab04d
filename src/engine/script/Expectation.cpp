/*
 * Turns operator text into a CompareOp and evaluates it on two strings. Compare handles contains
 * first, then tries both sides as numbers and falls back to comparing text. ParseNumber decides
 * which way it goes, so its strictness affects every ordering result.
 */
#include "engine/script/Expectation.h"

#include <charconv>
#include <cmath>

namespace eng {

std::optional<CompareOp> ParseCompareOp(std::string_view text) {
  if (text == "==") return CompareOp::Equal;
  if (text == "!=") return CompareOp::NotEqual;
  if (text == "<") return CompareOp::Less;
  if (text == "<=") return CompareOp::LessEqual;
  if (text == ">") return CompareOp::Greater;
  if (text == ">=") return CompareOp::GreaterEqual;
  if (text == "contains") return CompareOp::Contains;
  return std::nullopt;
}

std::string_view ToString(CompareOp op) {
  switch (op) {
    case CompareOp::Equal:
      return "==";
    case CompareOp::NotEqual:
      return "!=";
    case CompareOp::Less:
      return "<";
    case CompareOp::LessEqual:
      return "<=";
    case CompareOp::Greater:
      return ">";
    case CompareOp::GreaterEqual:
      return ">=";
    case CompareOp::Contains:
      return "contains";
  }
  // Reached only by a value outside the enum.
  return "?";
}

std::optional<double> ParseNumber(std::string_view text) {
  if (text.empty()) return std::nullopt;
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Trailing characters make it fail, so "3x" is not a number. from_chars also accepts "inf" and
  // "nan", which the finite check rejects.
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

namespace {
template <class T>
bool Holds(const T& a, CompareOp op, const T& b) {
  switch (op) {
    case CompareOp::Equal:
      return a == b;
    case CompareOp::NotEqual:
      return a != b;
    case CompareOp::Less:
      return a < b;
    case CompareOp::LessEqual:
      return a <= b;
    case CompareOp::Greater:
      return a > b;
    case CompareOp::GreaterEqual:
      return a >= b;
    // Compare answers contains before calling this, so the case only completes the switch.
    case CompareOp::Contains:
      return false;
  }
  return false;
}
}  // namespace

bool Compare(std::string_view actual, CompareOp op, std::string_view expected) {
  if (op == CompareOp::Contains) return actual.find(expected) != std::string_view::npos;
  auto a = ParseNumber(actual);
  auto b = ParseNumber(expected);
  // "10" < "9" is false as numbers, and "1.0" equals "1". With "9a" on the right both stay text,
  // and "10" < "9a" is true because '1' sorts before '9'.
  if (a && b) return Holds(*a, op, *b);
  return Holds(actual, op, expected);
}

}  // namespace eng
