#pragma once
// Measures of a font at a size, which text layout needs: the advance of each
// code point, the line height and the ascent. The SDL backend answers from
// the real fonts; FixedFontMetrics gives predictable numbers for tests and
// headless runs.

#include <cstdint>
#include <string_view>

namespace eng {

enum class FontStyle : uint8_t { Normal = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

constexpr FontStyle operator|(FontStyle a, FontStyle b) {
  return static_cast<FontStyle>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr bool HasStyle(FontStyle s, FontStyle bit) {
  return (static_cast<uint8_t>(s) & static_cast<uint8_t>(bit)) != 0;
}

class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  // Horizontal advance of one code point, in the units of `size`.
  virtual float Advance(std::string_view font, char32_t codepoint, float size, FontStyle style) const = 0;
  // Distance between the baselines of two lines at line spacing 1.
  virtual float LineHeight(std::string_view font, float size) const = 0;
  // Height from the top of a line to its baseline.
  virtual float Ascent(std::string_view font, float size) const = 0;
  // Changes whenever the answers may change (fonts loaded), so cached layouts redo.
  virtual uint64_t version() const { return 0; }
};

// Every code point advances by a fixed share of the size (bold a little more);
// the same for every font.
class FixedFontMetrics : public FontMetrics {
 public:
  explicit FixedFontMetrics(float advance = 0.5f, float lineHeight = 1.2f, float ascent = 0.9f, float boldExtra = 0.1f)
      : advance_(advance), lineHeight_(lineHeight), ascent_(ascent), boldExtra_(boldExtra) {}

  float Advance(std::string_view, char32_t codepoint, float size, FontStyle style) const override {
    if (codepoint == '\n') return 0;
    return size * (advance_ + (HasStyle(style, FontStyle::Bold) ? boldExtra_ : 0));
  }
  float LineHeight(std::string_view, float size) const override { return size * lineHeight_; }
  float Ascent(std::string_view, float size) const override { return size * ascent_; }

 private:
  float advance_, lineHeight_, ascent_, boldExtra_;
};

}  // namespace eng
