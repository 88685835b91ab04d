/*
 * Turns numbers into text and fills numbered placeholders without consulting the locale. Finite
 * reals, and integers under a custom pattern, first become a Decimal, a digit string with a point
 * position, so that rounding and padding work on decimal digits instead of binary fractions.
 * ToFixed() then rounds that and writes it out. FormatList() scans the pattern once from left to
 * right and lets each matched argument print itself through FormatArg::ToString().
 */
#include "engine/util/Format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace eng {
namespace {

// A decimal number: value = 0.digits x 10^pointPos, digits without leading
// zeros (empty for zero).
struct Decimal {
  bool negative = false;
  std::string digits;
  // May lie outside the digits: 12.5 is "125" with 2, 1200 is "12" with 4, and 0.05 is "5" with
  // -1.
  int pointPos = 0;
};

// Restores the form the other helpers rely on. Dropping a trailing zero leaves the value alone,
// but each leading zero dropped moves the point: "012" with 2 becomes "12" with 1, still 1.2.
void TrimZeros(Decimal& d) {
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  size_t lead = 0;
  while (lead < d.digits.size() && d.digits[lead] == '0') ++lead;
  d.digits.erase(0, lead);
  d.pointPos -= static_cast<int>(lead);
  if (d.digits.empty()) d.pointPos = 0;
}

// The value rounded to the given number of significant digits.
Decimal FromReal(double value, int significant) {
  // The value must be finite, which callers check first. 1234.5 at 7 digits prints as
  // "1.234500e+03", giving digits "1234500" and exponent 3, which end as "12345" with pointPos 4.
  Decimal d;
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, significant - 1);
  std::string_view text(buf, static_cast<size_t>(res.ptr - buf));
  size_t i = 0;
  if (text[i] == '-') {
    d.negative = true;
    ++i;
  }
  while (i < text.size() && text[i] != 'e') {
    if (text[i] != '.') d.digits += text[i];
    ++i;
  }
  int exponent = 0;
  if (i < text.size()) {
    std::string_view e = text.substr(i + 1);
    // from_chars accepts a minus sign but not a plus, and the exponent is printed with either.
    if (!e.empty() && e[0] == '+') e.remove_prefix(1);
    std::from_chars(e.data(), e.data() + e.size(), exponent);
  }
  // Scientific form has one digit before the point and Decimal has none, hence one power more.
  d.pointPos = exponent + 1;
  TrimZeros(d);
  return d;
}

Decimal FromInteger(bool negative, uint64_t magnitude) {
  Decimal d;
  d.negative = negative;
  d.digits = std::to_string(magnitude);
  d.pointPos = static_cast<int>(d.digits.size());
  TrimZeros(d);
  return d;
}

// Rounds half away from zero to the given count of decimals.
void RoundToDecimals(Decimal& d, int decimals) {
  // The number of leading digits that survive. Below zero, even the first dropped place is a zero,
  // so the result is zero: 0.004 to one decimal gives -2 + 1 = -1.
  const int keep = d.pointPos + decimals;
  if (keep >= static_cast<int>(d.digits.size())) return;
  if (keep < 0) {
    d.digits.clear();
    d.pointPos = 0;
    return;
  }
  // The first dropped digit alone decides a half-away-from-zero rounding. The sign is kept apart,
  // so 0.25 and -0.25 become 0.3 and -0.3.
  const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
  d.digits.resize(static_cast<size_t>(keep));
  if (up) {
    // Carries through nines. If they run out, a new leading 1 moves the point: 9.96 to one decimal
    // keeps "99", turns it into "00", then "100" with pointPos 2, which is 10. This also covers
    // keep == 0, where 0.6 becomes 1.
    int i = keep - 1;
    while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') d.digits[static_cast<size_t>(i--)] = '0';
    if (i >= 0) {
      ++d.digits[static_cast<size_t>(i)];
    } else {
      d.digits.insert(d.digits.begin(), '1');
      ++d.pointPos;
    }
  }
  TrimZeros(d);
}

// Fixed notation with at least minInt integer digits and minDec..maxDec decimals.
std::string ToFixed(Decimal d, int minInt, int minDec, int maxDec) {
  RoundToDecimals(d, maxDec);
  std::string intPart;
  std::string fracPart;
  const int n = static_cast<int>(d.digits.size());
  // Places past the stored digits are zeros that TrimZeros removed, as in 1200 kept as "12".
  for (int pos = 0; pos < d.pointPos; ++pos) intPart += pos < n ? d.digits[static_cast<size_t>(pos)] : '0';
  if (d.pointPos < 0)
    fracPart = std::string(static_cast<size_t>(-d.pointPos), '0') + d.digits;
  else if (d.pointPos < n)
    fracPart = d.digits.substr(static_cast<size_t>(d.pointPos));
  while (static_cast<int>(intPart.size()) < minInt) intPart.insert(intPart.begin(), '0');
  while (static_cast<int>(fracPart.size()) < minDec) fracPart += '0';
  std::string out;
  // A value rounded down to nothing loses its sign, so -0.04 under "0.0" prints "0.0".
  if (d.negative && !d.digits.empty()) out += '-';
  out += intPart;
  if (!fracPart.empty()) out += "." + fracPart;
  return out;
}

std::string NonFinite(double value) {
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-Infinity" : "Infinity";
}

// A custom numeric pattern such as "0.0", "0.", "00" or "0.##".
struct NumberPattern {
  int minInt = 0;
  int minDec = 0;
  int maxDec = 0;
};

// Counts places: "0.##" gives minInt 1, minDec 0, maxDec 2. A '#' before the point is accepted but
// adds nothing. On false, p may be partly filled and must not be used.
bool ParsePattern(std::string_view style, NumberPattern& p) {
  if (style.empty()) return false;
  bool afterPoint = false;
  for (char c : style) {
    if (c == '.') {
      if (afterPoint) return false;
      afterPoint = true;
    } else if (c == '0') {
      if (afterPoint) {
        // The counts differ once a '#' has been seen after the point, so a required digit can't
        // follow an optional one.
        if (p.maxDec != p.minDec) return false;
        ++p.minDec;
        ++p.maxDec;
      } else {
        ++p.minInt;
      }
    } else if (c == '#') {
      if (afterPoint) ++p.maxDec;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

std::string FloatToString(double value) {
  if (!std::isfinite(value)) return NonFinite(value);
  Decimal d = FromReal(value, 7);
  if (d.digits.empty()) return "0";
  const int exponent = d.pointPos - 1;
  // The 16 decimals never round here: the smallest case, such as 0.0001234567, needs 10.
  if (exponent >= -4 && exponent < 7) return ToFixed(d, 1, 0, 16);
  std::string out = d.negative ? "-" : "";
  out += d.digits[0];
  if (d.digits.size() > 1) out += "." + d.digits.substr(1);
  out += exponent < 0 ? "E-" : "E+";
  const int magnitude = std::abs(exponent);
  if (magnitude < 10) out += '0';
  out += std::to_string(magnitude);
  return out;
}

std::string FormatArg::ToString(std::string_view style) const {
  NumberPattern pattern;
  const bool custom = ParsePattern(style, pattern);
  switch (kind_) {
    case Kind::Text:
      return text_;
    case Kind::Boolean:
      return integer_ ? "True" : "False";
    case Kind::Integer:
    case Kind::Unsigned: {
      const bool negative = kind_ == Kind::Integer && integer_ < 0;
      // Negating as unsigned gives the right magnitude even for the lowest int64_t, whose positive
      // value doesn't fit the signed type.
      const uint64_t magnitude = kind_ == Kind::Unsigned ? unsigned_
                                 : negative              ? 0 - static_cast<uint64_t>(integer_)
                                                         : static_cast<uint64_t>(integer_);
      if (!custom) return (negative ? "-" : "") + std::to_string(magnitude);
      return ToFixed(FromInteger(negative, magnitude), pattern.minInt, pattern.minDec, pattern.maxDec);
    }
    case Kind::Real:
      if (!custom) return FloatToString(real_);
      if (!std::isfinite(real_)) return NonFinite(real_);
      // Limiting the digits first removes binary noise before the pattern rounds. The float 0.35
      // is stored as about 0.34999999; seven digits make it 0.35, so "0.0" prints 0.4 and not 0.3.
      return ToFixed(FromReal(real_, single_ ? 7 : 15), pattern.minInt, pattern.minDec, pattern.maxDec);
  }
  return {};
}

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArg> args) {
  std::string out;
  out.reserve(pattern.size() + 16);
  size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    if (c == '}') {
      out += '}';
      // A lone closing brace is kept as one brace, just like a doubled one.
      i += (i + 1 < pattern.size() && pattern[i + 1] == '}') ? 2 : 1;
      continue;
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    const size_t close = pattern.find('}', i + 1);
    // An opening brace that is never closed ends the scan, and the rest is copied as it stands.
    if (close == std::string_view::npos) {
      out.append(pattern.substr(i));
      break;
    }
    const std::string_view inside = pattern.substr(i + 1, close - i - 1);
    const size_t colon = inside.find(':');
    const std::string_view number = inside.substr(0, colon);
    size_t index = 0;
    const auto res = std::from_chars(number.data(), number.data() + number.size(), index);
    // The whole part before the colon must be digits, so "{0x}" and "{ 0}" are not placeholders.
    // They are copied unchanged below, braces and style included.
    const bool valid =
        !number.empty() && number.size() <= 9 && res.ec == std::errc() && res.ptr == number.data() + number.size();
    if (valid && index < args.size()) {
      const std::string_view style = colon == std::string_view::npos ? std::string_view{} : inside.substr(colon + 1);
      // The argument's text goes straight to the output and is not scanned again, so braces inside
      // it stay.
      out += args.begin()[index].ToString(style);
    } else {
      out.append(pattern.substr(i, close - i + 1));
    }
    i = close + 1;
  }
  return out;
}

}  // namespace eng
