/*
 * Finds font files for a role and style through fontconfig, opens them with SDL_ttf and measures
 * characters for the layout. RoleOf turns a font name into a role, FaceOf resolves a role and
 * style to a file once, and Font opens that file at a pixel size. Faces, fonts, glyph coverage and
 * advances are cached, failures included, so a font that cannot be found is not searched for at
 * every label. Measuring is done at one size, kMetricsSize, and scaled to the size asked for.
 */
#include "engine/sdl/FontLibrary.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <mutex>

#include "engine/base/Log.h"

namespace eng::sdl {
namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// Family names accepted for each role, best first.
const std::vector<std::string>& FamiliesOf(FontRole role) {
  static const std::vector<std::string> display{"Lobster", "Lobster Two"};
  static const std::vector<std::string> body{"Open Sans"};
  static const std::vector<std::string> fallback{"DejaVu Sans"};
  switch (role) {
    case FontRole::Display:
      return display;
    case FontRole::Body:
      return body;
    default:
      return fallback;
  }
}

// fontconfig hands back its nearest font even when the wanted family is not installed, so the name
// has to be checked. A font may carry several family names; a match with any of them will do,
// whatever the letter case.
bool FamilyMatches(FcPattern* match, const std::string& wanted) {
  const std::string w = Lower(wanted);
  FcChar8* family = nullptr;
  for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &family) == FcResultMatch; ++i)
    if (Lower(reinterpret_cast<const char*>(family)) == w) return true;
  return false;
}

}  // namespace

FontLibrary::FontLibrary() {
  // If SDL_ttf was already running, ttfStarted_ stays false and the destructor leaves it running
  // for whoever started it.
  if (!TTF_WasInit()) {
    if (TTF_Init() != 0)
      Log::Error(std::string("Cannot start the font renderer: ") + TTF_GetError());
    else
      ttfStarted_ = true;
  }
}

FontLibrary::~FontLibrary() {
  // Open fonts are closed before TTF_Quit, as they need the library it shuts down.
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
  if (ttfStarted_) TTF_Quit();
}

FontRole FontLibrary::RoleOf(std::string_view name) {
  // Runs for every label drawn, so it compares in place instead of lower-casing a copy.
  auto contains = [name](std::string_view word) {
    if (word.size() > name.size()) return false;
    for (size_t i = 0; i + word.size() <= name.size(); ++i) {
      size_t k = 0;
      while (k < word.size() && std::tolower(static_cast<unsigned char>(name[i + k])) == word[k]) ++k;
      if (k == word.size()) return true;
    }
    return false;
  };
  // Only the font name is lower-cased, so the words here must be in lower case. The first group
  // wins, so "Lobster Symbol" is Display; a name that fits no group is Body.
  if (contains("lobster") || contains("display") || contains("title") || contains("script")) return FontRole::Display;
  if (contains("dejavu") || contains("symbol")) return FontRole::Fallback;
  return FontRole::Body;
}

void FontLibrary::Resolve(FontRole role, FontStyle style, Face& face) {
  // Set before the search, so a face that is not found stays empty and FaceOf does not search
  // again.
  face.resolved = true;
  static std::once_flag fcInit;
  std::call_once(fcInit, [] {
    FcInit();
    std::atexit([] { FcFini(); });  // fontconfig keeps its caches until told
  });
  const bool bold = HasStyle(style, FontStyle::Bold), italic = HasStyle(style, FontStyle::Italic);
  // The role's own families, then the next roles', then whatever fontconfig offers.
  std::vector<std::string> candidates;
  // Counts on the role values rising towards Fallback: Body tries Open Sans, then DejaVu Sans,
  // then sans-serif.
  for (int r = static_cast<int>(role); r <= static_cast<int>(FontRole::Fallback); ++r)
    for (const std::string& f : FamiliesOf(static_cast<FontRole>(r))) candidates.push_back(f);
  candidates.push_back("sans-serif");
  for (size_t c = 0; c < candidates.size(); ++c) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(candidates[c].c_str()));
    if (!pattern) continue;
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    // FcFontMatch needs both substitutions first: the configured rules, then defaults for whatever
    // is still unset.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) continue;
    const bool last = c + 1 == candidates.size();
    FcChar8* file = nullptr;
    // A named candidate must really be the family asked for. For the last one, sans-serif,
    // whatever fontconfig picks is taken, so text still shows where none of the named fonts is
    // installed.
    if ((last || FamilyMatches(match, candidates[c])) &&
        FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
      // Copied now, since the string belongs to match, which is destroyed below.
      face.file = reinterpret_cast<const char*>(file);
      FcPatternGetInteger(match, FC_INDEX, 0, &face.index);
      int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
      FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
      FcPatternGetInteger(match, FC_SLANT, 0, &slant);
      // SDL_ttf imitates a style only where the file lacks it: a regular file is thickened for
      // bold, a semibold one is left as it is, and an oblique one counts as italic.
      face.syntheticStyle = (bold && weight < FC_WEIGHT_DEMIBOLD ? TTF_STYLE_BOLD : 0) |
                            (italic && slant == FC_SLANT_ROMAN ? TTF_STYLE_ITALIC : 0);
      FcPatternDestroy(match);
      return;
    }
    FcPatternDestroy(match);
  }
  Log::Error("No font found for text");
}

FontLibrary::Face& FontLibrary::FaceOf(FontRole role, FontStyle style) {
  Face& face = faces_[static_cast<size_t>(Slot(role, style))];
  if (!face.resolved) Resolve(role, style, face);
  return face;
}

std::string FontLibrary::FileOf(FontRole role, FontStyle style) { return FaceOf(role, style).file; }

bool FontLibrary::available() { return TTF_WasInit() && !FaceOf(FontRole::Body, FontStyle::Normal).file.empty(); }

TTF_Font* FontLibrary::Font(FontRole role, FontStyle style, int pixelSize) {
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  // The slot fills the upper 32 bits and the size the lower, so two different pairs never share a
  // key. Clamping comes first, so sizes 0 and 1 share one font.
  const uint64_t key = (static_cast<uint64_t>(Slot(role, style)) << 32) | static_cast<uint64_t>(pixelSize);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  Face& face = FaceOf(role, style);
  TTF_Font* font = nullptr;
  if (!face.file.empty() && TTF_WasInit()) {
    font = TTF_OpenFontIndex(face.file.c_str(), pixelSize, face.index);
    if (font) {
      TTF_SetFontStyle(font, face.syntheticStyle);
      TTF_SetFontKerning(font, 0);  // the layout places glyphs by their advances alone
    } else {
      Log::Error("Cannot open the font " + face.file + ": " + TTF_GetError());
      // Other sizes of this face then get null without trying the file again; the null stored
      // below does the same for this size.
      face.file.clear();
    }
  }
  fonts_.emplace(key, font);
  return font;
}

TTF_Font* FontLibrary::FallbackFor(FontRole, FontStyle style, int pixelSize) {
  return Font(FontRole::Fallback, style, pixelSize);
}

bool FontLibrary::HasGlyph(FontRole role, FontStyle style, char32_t cp) {
  // The fallback ends the chain, so it claims every character, even one it has no glyph for.
  if (role == FontRole::Fallback) return true;
  const uint64_t key = (static_cast<uint64_t>(Slot(role, style)) << 32) | cp;
  if (auto it = coverage_.find(key); it != coverage_.end()) return it->second;
  TTF_Font* font = Font(role, style, kMetricsSize);
  const bool has = font && TTF_GlyphIsProvided32(font, cp);
  coverage_.emplace(key, has);
  return has;
}

float FontLibrary::Advance(std::string_view fontName, char32_t cp, float size, FontStyle style) const {
  if (cp == '\n') return 0;
  auto& self = const_cast<FontLibrary&>(*this);
  FontRole role = RoleOf(fontName);
  const uint64_t key = (static_cast<uint64_t>(Slot(role, style)) << 32) | cp;
  auto it = advances_.find(key);
  if (it == advances_.end()) {
    // The key was made with the role asked for, so the fallback's advance is stored under that
    // role and the next call needs no glyph check.
    if (!self.HasGlyph(role, style, cp)) role = FontRole::Fallback;
    TTF_Font* font = self.Font(role, style, kMetricsSize);
    int advance = 0;
    if (!font || TTF_GlyphMetrics32(font, cp, nullptr, nullptr, nullptr, nullptr, &advance) != 0)
      advance = kMetricsSize / 2;
    // Stored per unit of size. When measuring fails the value is about 0.5, so at size 20 the
    // character takes about 10.
    it = advances_.emplace(key, static_cast<float>(advance) / kMetricsSize).first;
  }
  return it->second * size;
}

float FontLibrary::LineHeight(std::string_view fontName, float size) const {
  // The normal style is used whatever the text's own style, so bold or italic words do not change
  // the line spacing. Without a font, size 20 gives 24.
  TTF_Font* font = const_cast<FontLibrary&>(*this).Font(RoleOf(fontName), FontStyle::Normal, kMetricsSize);
  return font ? static_cast<float>(TTF_FontLineSkip(font)) / kMetricsSize * size : size * 1.2f;
}

float FontLibrary::Ascent(std::string_view fontName, float size) const {
  TTF_Font* font = const_cast<FontLibrary&>(*this).Font(RoleOf(fontName), FontStyle::Normal, kMetricsSize);
  // Without a font, size 20 gives an ascent of 18, which fits inside the 24 that LineHeight then
  // returns.
  return font ? static_cast<float>(TTF_FontAscent(font)) / kMetricsSize * size : size * 0.9f;
}

}  // namespace eng::sdl
