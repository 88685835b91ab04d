#pragma once

#include <string>
#include <string_view>

// Small helpers for writing SVG text by code: locale-free numbers, colours and documents.
namespace atlas::svg {

// A number with at most three decimals and no trailing zeros ("12", "0.5", "-3.125").
std::string Num(double v);

// An RGB colour with straight alpha, parsed from and written as "#RRGGBB" or "#RRGGBBAA".
struct Rgb {
  double r = 0, g = 0, b = 0, a = 1;

  static Rgb Parse(std::string_view hex);
  std::string Hex() const;      // "#RRGGBB", alpha dropped
  std::string Opacity() const;  // alpha as a number
  Rgb Mix(const Rgb& other, double t) const;
  Rgb Lighter(double t) const { return Mix({1, 1, 1, a}, t); }
  Rgb Darker(double t) const { return Mix({0, 0, 0, a}, t); }
};

// A fill="..." (and fill-opacity when needed) attribute pair for a colour.
std::string Fill(const Rgb& c);
std::string Stroke(const Rgb& c, double width);

// A complete SVG document of the given view box size wrapping `body`.
std::string Document(double width, double height, std::string_view body, std::string_view defs = {});

// Escapes &, < and > for text content.
std::string EscapeText(std::string_view text);

}  // namespace atlas::svg
