#pragma once
// The game's fonts, found through fontconfig among the installed Debian
// fonts: a display face for titles (Lobster), a body face (Open Sans) and a
// fallback with wide coverage (DejaVu Sans, which has the card suits). Any
// font name the game uses maps to one of these roles. Glyphs a face lacks
// come from the fallback. Also the FontMetrics the text layout measures with.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/text/FontMetrics.h"

typedef struct _TTF_Font TTF_Font;

namespace eng::sdl {

enum class FontRole : uint8_t { Display, Body, Fallback };

class FontLibrary final : public FontMetrics {
 public:
  // Pixel size the metrics are measured at, then scaled.
  static constexpr int kMetricsSize = 64;
  static constexpr int kMaxPixelSize = 512;

  FontLibrary();
  ~FontLibrary() override;
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // The role a game font name stands for: names of the display face or of
  // title styles are Display, the fallback's name is Fallback, the rest Body.
  static FontRole RoleOf(std::string_view fontName);
  // The file chosen for a role and style ("" when no font at all was found).
  std::string FileOf(FontRole role, FontStyle style);
  // Whether any face was found (text can be drawn).
  bool available();

  // An open font for a role, style and pixel size; null when none is found.
  TTF_Font* Font(FontRole role, FontStyle style, int pixelSize);
  // The fallback at the same style and size, for glyphs the face lacks.
  TTF_Font* FallbackFor(FontRole role, FontStyle style, int pixelSize);
  // Whether the face of a role has the glyph (else the fallback draws it).
  bool HasGlyph(FontRole role, FontStyle style, char32_t codepoint);

  float Advance(std::string_view font, char32_t codepoint, float size, FontStyle style) const override;
  float LineHeight(std::string_view font, float size) const override;
  float Ascent(std::string_view font, float size) const override;
  uint64_t version() const override { return version_; }

 private:
  struct Face {
    bool resolved = false;
    std::string file;
    int index = 0;
    int syntheticStyle = 0;  // TTF_STYLE_* bits the face itself lacks
  };
  Face& FaceOf(FontRole role, FontStyle style);
  void Resolve(FontRole role, FontStyle style, Face& face);
  static int Slot(FontRole role, FontStyle style) { return static_cast<int>(role) * 4 + static_cast<int>(style); }

  bool ttfStarted_ = false;
  std::array<Face, 12> faces_;
  std::unordered_map<uint64_t, TTF_Font*> fonts_;         // slot and size
  mutable std::unordered_map<uint64_t, float> advances_;  // slot and code point, per unit of size
  std::unordered_map<uint64_t, bool> coverage_;           // slot and code point
  uint64_t version_ = 1;
};

}  // namespace eng::sdl
