/*
 * Lays out styled runs in a rectangle whose y axis points up. Build expands the runs into one
 * glyph per code point, and Break measures them and divides them into spans, repeatedly when the
 * size is chosen automatically. CutWithEllipsis may then shorten the glyphs, after which Build
 * places the lines and joins neighbouring glyphs into runs for drawing. Break overwrites sizes,
 * advances and spans, so positions are worked out only after its last call. CaretAt answers from
 * what the latest Build left behind.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/text/Utf8.h"

namespace eng {

namespace {
// Slack for sums of float advances and heights, so text that fits exactly is not wrapped or
// dropped by a rounding error.
constexpr float kEpsilon = 1e-3f;

// Lines may break after these two only; a no-break space counts as part of a word.
bool IsSpace(char32_t c) { return c == ' ' || c == '\t'; }

float LineFactor(TextAnchor a) {  // 0 left, 0.5 centre, 1 right
  switch (a) {
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    case TextAnchor::LowerCenter:
      return 0.5f;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight:
      return 1;
    default:
      return 0;
  }
}

float ColumnFactor(TextAnchor a) {  // 0 top, 0.5 middle, 1 bottom
  switch (a) {
    case TextAnchor::MiddleLeft:
    case TextAnchor::MiddleCenter:
    case TextAnchor::MiddleRight:
      return 0.5f;
    case TextAnchor::LowerLeft:
    case TextAnchor::LowerCenter:
    case TextAnchor::LowerRight:
      return 1;
    default:
      return 0;
  }
}
}  // namespace

// Measures the glyphs at the given size, rebuilds spans_ and returns the total height. A span's
// content is begin to end, and next is where the following line starts, one past end when a line
// break sits between them.
float TextLayout::Break(const std::vector<RichRun>& runs, const TextSettings& s, const FontMetrics& m, float size,
                        float maxWidth) {
  for (Glyph& g : glyphs_) {
    const RichRun& r = runs[static_cast<size_t>(g.run)];
    // A run with its own size ignores the label's, so automatic sizing does not shrink it.
    g.size = r.size > 0 ? r.size : size;
    g.advance = g.cp == '\n' ? 0 : m.Advance(s.font, g.cp, g.size, s.fontStyle | r.style);
  }
  spans_.clear();
  float total = 0;
  auto finish = [&](size_t begin, size_t end, size_t next) {
    Span sp{begin, end, next, 0, 0, 0};
    // Trailing spaces stay in the span but don't count towards its width, so they don't shift
    // centred or right-aligned text.
    size_t last = end;
    while (last > begin && IsSpace(glyphs_[last - 1].cp)) --last;
    for (size_t k = begin; k < last; ++k) sp.width += glyphs_[k].advance;
    if (begin == end) {
      // An empty line takes its height from the line break that ends it, at the end of the text
      // from the glyph before, and with no text at all from the label size.
      float at = end < glyphs_.size() ? glyphs_[end].size : begin > 0 ? glyphs_[begin - 1].size : size;
      sp.height = m.LineHeight(s.font, at);
      sp.ascent = m.Ascent(s.font, at);
    }
    for (size_t k = begin; k < end; ++k) {
      sp.height = std::max(sp.height, m.LineHeight(s.font, glyphs_[k].size));
      sp.ascent = std::max(sp.ascent, m.Ascent(s.font, glyphs_[k].size));
    }
    // Line spacing stretches the height and leaves the ascent alone, so the extra space falls
    // below the baseline.
    sp.height *= s.lineSpacing;
    total += sp.height;
    spans_.push_back(sp);
  };

  const size_t n = glyphs_.size();
  size_t start = 0, i = 0, breakAt = 0;
  bool canBreak = false;
  float width = 0;
  while (i < n) {
    const Glyph& g = glyphs_[i];
    if (g.cp == '\n') {
      finish(start, i, i + 1);
      start = ++i;
      width = 0;
      canBreak = false;
      continue;
    }
    // Spaces don't trigger a wrap and may run past the edge. Requiring i > start leaves at least
    // one glyph on each line, so the loop advances even at width 0.
    if (!IsSpace(g.cp) && i > start && width + g.advance > maxWidth + kEpsilon) {
      // Breaks after the last space, or inside the word if the line has none. With advances of 5
      // and a limit of 27, "aaa bbb" overflows at the second b (30), and the line ends after the
      // space.
      size_t end = canBreak && breakAt > start ? breakAt : i;
      finish(start, end, end);
      start = end;
      width = 0;
      // The part of the word already passed moves to the new line, in that example one b of width
      // 5. Glyph i is then tested again, as i has not moved.
      for (size_t k = start; k < i; ++k) width += glyphs_[k].advance;
      canBreak = false;
      continue;
    }
    width += g.advance;
    if (IsSpace(g.cp)) {
      breakAt = i + 1;
      canBreak = true;
    }
    ++i;
  }
  // Runs even with nothing left, so empty text has one line and a final line break is followed by
  // an empty one.
  finish(start, n, n);
  return total;
}

// Shortens each line wider than width. It is used for unwrapped text, where spans are divided by
// line breaks alone.
void TextLayout::CutWithEllipsis(const std::vector<RichRun>& runs, const TextSettings& s, const FontMetrics& m,
                                 float size, float width) {
  constexpr char32_t kEllipsis = 0x2026;
  std::vector<Glyph> kept;
  for (const Span& sp : spans_) {
    if (!kept.empty()) kept.push_back(glyphs_[sp.begin - 1]);  // the line break before this line
    if (sp.width <= width + kEpsilon) {
      kept.insert(kept.end(), glyphs_.begin() + static_cast<long>(sp.begin),
                  glyphs_.begin() + static_cast<long>(sp.end));
      continue;
    }
    Glyph dots = glyphs_[sp.begin];
    dots.cp = kEllipsis;
    dots.advance = m.Advance(s.font, kEllipsis, dots.size, s.fontStyle | runs[static_cast<size_t>(dots.run)].style);
    float used = dots.advance;
    // The ellipsis is paid for first. With width 22 and advances of 5, including the dots, three
    // letters are kept: 5 + 15 = 20, and a fourth would make 25.
    size_t end = sp.begin;
    while (end < sp.end && used + glyphs_[end].advance <= width + kEpsilon) used += glyphs_[end++].advance;
    while (end > sp.begin && IsSpace(glyphs_[end - 1].cp)) --end;
    // The dots take the style of the last glyph kept, or of the line's first if none is.
    if (end > sp.begin) dots.run = glyphs_[end - 1].run;
    kept.insert(kept.end(), glyphs_.begin() + static_cast<long>(sp.begin), glyphs_.begin() + static_cast<long>(end));
    kept.push_back(dots);
  }
  glyphs_ = std::move(kept);
  // The spans still refer to the old glyph list and must be rebuilt, with no width limit so that
  // nothing wraps. Character indices count in the shortened text from now on.
  Break(runs, s, m, size, std::numeric_limits<float>::infinity());
}

void TextLayout::Build(const std::vector<RichRun>& runs, const TextSettings& s, const Rect& rect,
                       const FontMetrics& m) {
  glyphs_.clear();
  for (size_t r = 0; r < runs.size(); ++r) {
    const std::string& text = runs[r].text;
    for (size_t i = 0; i < text.size();) glyphs_.push_back({utf8::Next(text, i), static_cast<int>(r), 0, 0, 0, 0});
  }

  const float maxWidth = s.wrap ? std::max(0.0f, rect.width) : std::numeric_limits<float>::infinity();
  float size = s.fontSize;
  if (s.autoSize) {
    // Only whole sizes are tried, and the two limits may come in either order: 10.5 to 14.2
    // searches 11 to 14.
    int lo = static_cast<int>(std::ceil(std::min(s.autoSizeMin, s.autoSizeMax)));
    int hi = static_cast<int>(std::floor(std::max(s.autoSizeMin, s.autoSizeMax)));
    auto fits = [&](int candidate) {
      float h = Break(runs, s, m, static_cast<float>(candidate), maxWidth);
      if (h > rect.height + kEpsilon) return false;
      // Wrapped text is held to the width by Break, so its height decides; unwrapped lines need
      // their widths checked as well.
      if (!s.wrap)
        for (const Span& sp : spans_)
          if (sp.width > rect.width + kEpsilon) return false;
      return true;
    };
    int best = lo;
    // Binary search for the largest size that fits, relying on no larger size fitting once a
    // smaller one fails. For 11 to 14 with 12 the largest fit, it tries 12, then 13, and stops. If
    // nothing fits, the smallest size stays.
    while (lo <= hi) {
      int mid = lo + (hi - lo) / 2;
      if (fits(mid)) {
        best = mid;
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
    size = static_cast<float>(best);
  }
  fontSize_ = size;
  // Needed after a search too, because the last size tried may not be the one chosen.
  Break(runs, s, m, size, maxWidth);
  if (s.ellipsis && !s.wrap) CutWithEllipsis(runs, s, m, size, std::max(0.0f, rect.width));

  size_t kept = spans_.size();
  float total = 0;
  for (size_t k = 0; k < spans_.size(); ++k) {
    // Drops this line and all after it, even the first if it is too tall. total then covers just
    // the lines kept, so alignment uses their height.
    if (s.truncate && total + spans_[k].height > rect.height + kEpsilon) {
      kept = k;
      break;
    }
    total += spans_[k].height;
  }

  lines_.clear();
  runs_.clear();
  float widest = 0;
  // Starts from the top edge and goes down by a share of the free height: 100 high with 40 of text
  // in the middle starts 30 below the top. Text taller than the rectangle makes the share negative
  // and sticks out on both sides.
  float y = rect.yMax() - (rect.height - total) * ColumnFactor(s.alignment);
  // Glyphs on dropped lines keep -1, which CaretAt tests for.
  for (Glyph& g : glyphs_) g.line = -1;
  for (size_t k = 0; k < kept; ++k) {
    const Span& sp = spans_[k];
    TextLine line;
    line.width = sp.width;
    line.height = sp.height;
    line.top = y;
    line.baseline = y - sp.ascent;
    line.x = rect.x + (rect.width - sp.width) * LineFactor(s.alignment);
    line.firstCharacter = static_cast<int>(sp.begin);
    // Includes trailing spaces and the line break, so the counts of successive lines join up
    // without gaps.
    line.characterCount = static_cast<int>(sp.next - sp.begin);
    widest = std::max(widest, sp.width);
    y -= sp.height;

    const int lineIndex = static_cast<int>(k);
    float x = line.x;
    size_t contentEnd = sp.end;
    while (contentEnd > sp.begin && IsSpace(glyphs_[contentEnd - 1].cp)) --contentEnd;
    bool previousShown = false;
    for (size_t g = sp.begin; g < sp.next; ++g) {
      Glyph& glyph = glyphs_[g];
      glyph.x = x;
      glyph.line = lineIndex;
      x += glyph.advance;
      // The limit counts glyphs from the start of the text, spaces and line breaks included; a
      // negative one shows everything. Hidden glyphs still get positions, so revealing text bit by
      // bit doesn't move it.
      bool shown = g < contentEnd && (s.maxVisibleCharacters < 0 || static_cast<int>(g) < s.maxVisibleCharacters);
      if (!shown) {
        previousShown = false;
        continue;
      }
      const RichRun& src = runs[static_cast<size_t>(glyph.run)];
      // A drawn run stays within one line and one source run, and so has a single style and size.
      bool extend = previousShown && g > sp.begin && glyphs_[g - 1].run == glyph.run;
      previousShown = true;
      if (!extend) {
        TextGlyphRun run;
        run.x = glyph.x;
        run.baseline = line.baseline;
        run.size = glyph.size;
        run.style = s.fontStyle | src.style;
        run.underline = src.underline;
        run.hasColor = src.hasColor;
        run.color = src.color;
        run.line = lineIndex;
        runs_.push_back(std::move(run));
      }
      utf8::Append(runs_.back().text, glyph.cp);
      runs_.back().width += glyph.advance;
    }
    lines_.push_back(line);
  }
  size_ = {widest, total};
}

// Gives the caret before the glyph at index. An index out of range or on a dropped line falls
// through to the end of the text shown.
TextCaret TextLayout::CaretAt(int index) const {
  TextCaret caret;
  if (lines_.empty()) return caret;
  auto onLine = [&](const TextLine& l, float x) {
    caret.position = {x, l.baseline};
    caret.height = l.height;
    // Positive, because y grows upwards and top lies above the baseline.
    caret.ascent = l.top - l.baseline;
    return caret;
  };
  const int n = static_cast<int>(glyphs_.size());
  if (index >= 0 && index < n) {
    const Glyph& g = glyphs_[static_cast<size_t>(index)];
    if (g.line >= 0) return onLine(lines_[static_cast<size_t>(g.line)], g.x);
  }
  if (n == 0) return onLine(lines_.front(), lines_.front().x);
  const Glyph& last = glyphs_.back();
  // The end of the text was cut off, so the caret goes after the last line kept.
  if (last.line < 0) {
    const TextLine& l = lines_.back();
    return onLine(l, l.x + l.width);
  }
  // After a final line break the caret belongs at the start of the next line, unless truncation
  // removed that line.
  if (last.cp == '\n' && static_cast<size_t>(last.line) + 1 < lines_.size())
    return onLine(lines_[static_cast<size_t>(last.line) + 1], lines_[static_cast<size_t>(last.line) + 1].x);
  return onLine(lines_[static_cast<size_t>(last.line)], last.x + last.advance);
}

}  // namespace eng
