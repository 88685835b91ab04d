#pragma once
// Text formatting with numbered placeholders: "{0}", "{1}" ... are replaced
// by the arguments in order. "{0:0.0}" rounds a number half away from zero to
// one decimal, "{0:0.}" to a whole number, "{0:00}" pads to two digits.
// A float printed plainly keeps up to 7 significant digits. A placeholder
// without an argument stays as written; "{{" and "}}" give single braces.
// The output never depends on the locale.

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace eng {

// One formatting argument, kept as a string, a whole number or a real number.
class FormatArg {
 public:
  enum class Kind { Text, Integer, Unsigned, Real, Boolean };

  FormatArg(std::string_view text) : kind_(Kind::Text), text_(text) {}
  FormatArg(const std::string& text) : kind_(Kind::Text), text_(text) {}
  FormatArg(const char* text) : kind_(Kind::Text), text_(text ? text : "") {}
  FormatArg(char c) : kind_(Kind::Text), text_(1, c) {}
  FormatArg(bool value) : kind_(Kind::Boolean), integer_(value ? 1 : 0) {}
  template <std::signed_integral T>
  FormatArg(T value) : kind_(Kind::Integer), integer_(value) {}
  template <std::unsigned_integral T>
  requires(!std::same_as<T, bool>) FormatArg(T value) : kind_(Kind::Unsigned), unsigned_(value) {}
  template <std::floating_point T>
  FormatArg(T value) : kind_(Kind::Real), real_(static_cast<double>(value)), single_(sizeof(T) <= sizeof(float)) {}

  // The argument as text under a number style (the part after ':'; empty for none).
  std::string ToString(std::string_view style = {}) const;

 private:
  Kind kind_;
  std::string text_;
  int64_t integer_ = 0;
  uint64_t unsigned_ = 0;
  double real_ = 0;
  bool single_ = false;
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArg> args);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  return FormatList(pattern, {FormatArg(args)...});
}

// A number as a plain text: at most 7 significant digits, "." as the point,
// exponent form ("1.234568E+07", "1E-05") below 0.0001 or from 1e7 on;
// "NaN", "Infinity", "-Infinity".
std::string FloatToString(double value);

}  // namespace eng
