/*
 * Builds SVG text from numbers and colours. Colours are parsed from hex into channels of 0 to 1,
 * can be blended there, and become bytes again only when written. Attribute and document builders
 * send their numbers through one formatter, and malformed colours throw std::runtime_error.
 */
#include "Svg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace atlas::svg {

std::string Num(double v) {
  // Catches tiny negatives too, which would otherwise print as "-0.000" and be trimmed to "-0".
  if (std::fabs(v) < 0.0005) return "0";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.3f", v);
  std::string s = buf;
  while (!s.empty() && s.back() == '0') s.pop_back();
  // The point stops the zero trimming, so 100 goes from "100.000" to "100." to "100", not "1".
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  throw std::runtime_error("bad hex digit in colour");
}

double Byte(std::string_view s, size_t at) { return (HexDigit(s[at]) * 16 + HexDigit(s[at + 1])) / 255.0; }

// Clamping keeps each channel to two hex digits, which Hex() relies on for its eight-char buffer.
int ToByte(double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); }

}  // namespace

Rgb Rgb::Parse(std::string_view hex) {
  if (hex.empty() || hex[0] != '#') throw std::runtime_error("colour must start with #: " + std::string(hex));
  hex.remove_prefix(1);
  Rgb c;
  if (hex.size() == 3 || hex.size() == 4) {
    std::string wide;
    for (char ch : hex) wide += std::string(2, ch);
    // Doubled digits give length 6 or 8, so this recurses only once: "#F80" becomes "#FF8800".
    return Parse("#" + wide);
  }
  if (hex.size() != 6 && hex.size() != 8) throw std::runtime_error("colour must be #RGB, #RRGGBB or #RRGGBBAA");
  c.r = Byte(hex, 0);
  c.g = Byte(hex, 2);
  c.b = Byte(hex, 4);
  c.a = hex.size() == 8 ? Byte(hex, 6) : 1.0;
  return c;
}

std::string Rgb::Hex() const {
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X", ToByte(r), ToByte(g), ToByte(b));
  return buf;
}

std::string Rgb::Opacity() const { return Num(a); }

Rgb Rgb::Mix(const Rgb& o, double t) const {
  // Lighter and Darker pass their own alpha in the target, so it stays unchanged here.
  return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
}

std::string Fill(const Rgb& c) {
  std::string s = "fill=\"" + c.Hex() + "\"";
  // Alpha byte FE is about 0.996, so only full opacity omits the attribute.
  if (c.a < 0.999) s += " fill-opacity=\"" + c.Opacity() + "\"";
  return s;
}

std::string Stroke(const Rgb& c, double width) {
  std::string s = "stroke=\"" + c.Hex() + "\" stroke-width=\"" + Num(width) + "\"";
  if (c.a < 0.999) s += " stroke-opacity=\"" + c.Opacity() + "\"";
  return s;
}

std::string Document(double width, double height, std::string_view body, std::string_view defs) {
  std::string s =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" viewBox=\"0 0 ";
  s += Num(width) + " " + Num(height) + "\" width=\"" + Num(width) + "\" height=\"" + Num(height) + "\">";
  if (!defs.empty()) {
    s += "<defs>";
    s += defs;
    s += "</defs>";
  }
  // The body and defs go in verbatim, so callers must escape text beforehand.
  s += body;
  s += "</svg>";
  return s;
}

std::string EscapeText(std::string_view text) {
  std::string out;
  for (char c : text) {
    // Escaping twice changes the text: "&lt;" becomes "&amp;lt;".
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else
      out += c;
  }
  return out;
}

}  // namespace atlas::svg
