#pragma once
// Lays styled runs out in a rectangle: word wrap at the rectangle's width,
// line heights from the font metrics, alignment, vertical truncation, auto
// size between a smallest and a largest size, and a visible-character limit
// that hides characters without moving the others. Coordinates are those of
// the rectangle (y up); the renderer draws each glyph run at its baseline.

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Rect.h"
#include "engine/text/FontMetrics.h"
#include "engine/text/RichText.h"

namespace eng {

enum class TextAnchor : uint8_t {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

struct TextSettings {
  std::string_view font;
  float fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1;
  bool wrap = true;       // break lines at the rectangle's width
  bool truncate = false;  // drop the lines that do not fit the rectangle's height
  // Unwrapped lines wider than the rectangle end in "…" where they would overflow.
  bool ellipsis = false;
  bool autoSize = false;  // the largest whole size in [autoSizeMin, autoSizeMax] that fits
  float autoSizeMin = 10;
  float autoSizeMax = 40;
  int maxVisibleCharacters = -1;  // < 0: all
};

// Consecutive shown characters of one style on one line.
struct TextGlyphRun {
  std::string text;  // UTF-8
  float x = 0, baseline = 0, width = 0, size = 0;
  FontStyle style = FontStyle::Normal;
  bool underline = false;
  bool hasColor = false;  // a colour tag: `color` replaces the label's colour
  Color color = Color::White();
  int line = 0;
};

struct TextLine {
  float x = 0, top = 0, baseline = 0, height = 0, width = 0;
  int firstCharacter = 0, characterCount = 0;
};

struct TextCaret {
  Vec2 position;  // on the baseline
  float height = 0;
  float ascent = 0;
};

class TextLayout {
 public:
  void Build(const std::vector<RichRun>& runs, const TextSettings& settings, const Rect& rect,
             const FontMetrics& metrics);

  const std::vector<TextLine>& lines() const { return lines_; }
  const std::vector<TextGlyphRun>& runs() const { return runs_; }
  // Width of the widest line and height of the lines kept.
  Vec2 size() const { return size_; }
  // The base size used (the auto size when that is on).
  float fontSize() const { return fontSize_; }
  int characterCount() const { return static_cast<int>(glyphs_.size()); }
  // Where a caret before character `index` stands (after the last one past the end).
  TextCaret CaretAt(int index) const;

 private:
  struct Glyph {
    char32_t cp;
    int run;
    float size;
    float advance;
    float x;
    int line;  // -1 when its line was truncated
  };
  struct Span {
    size_t begin, end;  // glyph range without the line break
    size_t next;        // first glyph of the following line
    float width, height, ascent;
  };
  // Measures the glyphs at base size `size` and breaks them into spans;
  // returns the total height.
  float Break(const std::vector<RichRun>& runs, const TextSettings& s, const FontMetrics& m, float size,
              float maxWidth);
  // Cuts each line wider than `width` to the characters that fit with "…" after them.
  void CutWithEllipsis(const std::vector<RichRun>& runs, const TextSettings& s, const FontMetrics& m, float size,
                       float width);

  std::vector<Glyph> glyphs_;
  std::vector<Span> spans_;
  std::vector<TextLine> lines_;
  std::vector<TextGlyphRun> runs_;
  Vec2 size_;
  float fontSize_ = 0;
};

}  // namespace eng
