/*
 * Lays out rich text with fixed font metrics, so that each expected position can be worked out by
 * hand. Lay parses a string and builds a layout in a rectangle, and Lines joins the resulting runs
 * back into one string per line for comparison. The tests cover wrapping, alignment, line heights,
 * ellipsis, truncation, automatic size, hidden characters and the caret. Coordinates have y
 * pointing up, so later lines have smaller values.
 */
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

namespace {

using eng::FixedFontMetrics;
using eng::Rect;
using eng::RichRun;
using eng::RichText;
using eng::TextAnchor;
using eng::TextLayout;
using eng::TextSettings;

// Size 10: every character 5 wide, lines 12 high, ascent 9.
const FixedFontMetrics kMetrics;

// The other settings stay at their defaults; the first test relies on wrapping being on by
// default.
TextSettings Settings(float size = 10) {
  TextSettings s;
  s.fontSize = size;
  return s;
}

// Sized by the lines, not the runs, so a line without runs still shows up as an empty string.
std::vector<std::string> Lines(const TextLayout& layout) {
  std::vector<std::string> out(layout.lines().size());
  for (const auto& run : layout.runs()) out[static_cast<size_t>(run.line)] += run.text;
  return out;
}

// The parsed runs are gone when this returns, so the layout must hold whatever it needs from them.
TextLayout Lay(std::string_view text, const TextSettings& s, Rect rect) {
  std::vector<RichRun> runs;
  RichText::Parse(text, runs);
  TextLayout layout;
  layout.Build(runs, s, rect, kMetrics);
  return layout;
}

struct WrapCase {
  std::string text;
  float width;
  std::vector<std::string> lines;
};

TEST(TextLayout, WrapsAtWordsWithinTheWidth) {
  // A line as wide as the limit still fits: "one two" is 7 x 5 = 35, kept at 35 and broken at 34.
  // Spaces at a break vanish, a final line break opens an empty line, and empty text still has one
  // line.
  const WrapCase cases[] = {
      {"one two three", 100, {"one two three"}},    // 65 wide: fits
      {"one two three", 40, {"one two", "three"}},  // "one two" is 35
      {"one two three", 35, {"one two", "three"}},  // exactly fits
      {"one two three", 34, {"one", "two", "three"}},
      {"abcdefghij", 20, {"abcd", "efgh", "ij"}},  // a word longer than the line breaks anywhere
      {"a\nb\n\nc", 100, {"a", "b", "", "c"}},
      {"trailing   spaces", 50, {"trailing", "spaces"}},
      {"end\n", 100, {"end", ""}},
      {"", 100, {""}},
  };
  for (const WrapCase& c : cases) {
    TextLayout layout = Lay(c.text, Settings(), Rect{0, 0, c.width, 1000});
    EXPECT_EQ(Lines(layout), c.lines) << c.text << " @ " << c.width;
    // Spaces at a break may not count in the width: "trailing" with its three spaces would be 55
    // wide in a limit of 50.
    for (const auto& line : layout.lines()) EXPECT_LE(line.width, c.width) << c.text;
  }
}

TEST(TextLayout, OverflowKeepsLinesWhole) {
  TextSettings s = Settings();
  s.wrap = false;
  TextLayout layout = Lay("one two three", s, Rect{0, 0, 20, 100});
  EXPECT_EQ(Lines(layout), (std::vector<std::string>{"one two three"}));
  // The size is that of the text, 13 x 5, not of the rectangle it overflows.
  EXPECT_FLOAT_EQ(layout.size().x, 65);
}

TEST(TextLayout, LinePositionsFollowAlignment) {
  struct Case {
    TextAnchor anchor;
    float firstX, firstTop;
  };
  // Rect x 0..100, y 0..60; two lines "ab" (10 wide) and "abcd" (20 wide), 24 high in all.
  const Case cases[] = {
      {TextAnchor::UpperLeft, 0, 60}, {TextAnchor::UpperRight, 90, 60},  {TextAnchor::MiddleCenter, 45, 42},
      {TextAnchor::LowerLeft, 0, 24}, {TextAnchor::LowerCenter, 45, 24},
  };
  // Lines are aligned by their own width: the first one centred starts at (100 - 10) / 2 = 45.
  // Vertically the block moves as a whole, so centred its top is 30 + 24 / 2 = 42.
  for (const Case& c : cases) {
    TextSettings s = Settings();
    s.alignment = c.anchor;
    TextLayout layout = Lay("ab\nabcd", s, Rect{0, 0, 100, 60});
    ASSERT_EQ(layout.lines().size(), 2u);
    EXPECT_FLOAT_EQ(layout.lines()[0].x, c.firstX) << static_cast<int>(c.anchor);
    EXPECT_FLOAT_EQ(layout.lines()[0].top, c.firstTop) << static_cast<int>(c.anchor);
    EXPECT_FLOAT_EQ(layout.lines()[0].baseline, c.firstTop - 9);
    EXPECT_FLOAT_EQ(layout.lines()[1].top, c.firstTop - 12);
  }
}

TEST(TextLayout, LineSpacingAndTagSizesSetLineHeights) {
  TextSettings s = Settings();
  s.lineSpacing = 1.5f;
  // The spacing scales each line's height, the last included: 12 x 1.5 = 18, and 24 x 1.5 = 36 for
  // the line of size 20.
  TextLayout layout = Lay("a\n<size=20>b</size>", s, Rect{0, 0, 100, 100});
  ASSERT_EQ(layout.lines().size(), 2u);
  EXPECT_FLOAT_EQ(layout.lines()[0].height, 18);
  EXPECT_FLOAT_EQ(layout.lines()[1].height, 36);
  EXPECT_FLOAT_EQ(layout.size().y, 54);
  EXPECT_FLOAT_EQ(layout.runs()[1].size, 20);
}

TEST(TextLayout, StylesSplitRunsAndBoldIsWider) {
  TextLayout layout = Lay("a<b>bb</b>c", Settings(), Rect{0, 0, 100, 100});
  ASSERT_EQ(layout.runs().size(), 3u);
  EXPECT_EQ(layout.runs()[1].text, "bb");
  EXPECT_FLOAT_EQ(layout.runs()[1].x, 5);
  EXPECT_FLOAT_EQ(layout.runs()[1].width, 12);  // bold advances 6
  EXPECT_FLOAT_EQ(layout.runs()[2].x, 17);
}

TEST(TextLayout, EllipsisCutsLinesThatWouldOverflow) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"abc", {"abc"}},
      {"abcdef", {"abcdef"}},  // exactly the width
      {"abcdefgh", {"abcde\u2026"}},
      {"ab cdefgh", {"ab cd\u2026"}},
      {"abcd efgh", {"abcd\u2026"}},  // no space before the dots
      {"abcdefgh\nxy", {"abcde\u2026", "xy"}},
      {"<b>ab</b>cdefgh", {"abcd\u2026"}},  // bold characters are wider
  };
  TextSettings s = Settings();
  s.wrap = false;
  s.ellipsis = true;
  // Six characters fit in 30, so a cut line keeps five and the dots. In the bold case, 12 + 10 + 5
  // = 27 fits, and one more letter would make 32. "abcd efgh" would keep a space as its fifth
  // character, which is dropped.
  for (const Case& c : cases) {
    const TextLayout layout = Lay(c.text, s, Rect{0, 0, 30, 100});
    EXPECT_EQ(Lines(layout), c.lines) << c.text;
    EXPECT_LE(layout.size().x, 30 + 1e-3f) << c.text;
  }
}

TEST(TextLayout, TruncateDropsLinesBelowTheRect) {
  TextSettings s = Settings();
  s.truncate = true;
  // Three lines need 36 and two need 24, so the third goes as a whole instead of being cut at 30.
  TextLayout layout = Lay("a\nb\nc", s, Rect{0, 0, 100, 30});
  EXPECT_EQ(Lines(layout), (std::vector<std::string>{"a", "b"}));
  s.truncate = false;
  EXPECT_EQ(Lines(Lay("a\nb\nc", s, Rect{0, 0, 100, 30})).size(), 3u);
}

TEST(TextLayout, AutoSizePicksTheLargestSizeThatFits) {
  struct Case {
    std::string text;
    float width, height, min, max, expected;
    bool wrap;
  };
  const Case cases[] = {
      {"abcd", 100, 100, 10, 40, 40, true},        // 80 wide, 48 high at 40
      {"abcdefghij", 100, 24, 10, 40, 20, false},  // one line: width 5 x size x 10 <= 100
      {"abcdefghij", 100, 25, 10, 40, 20, true},   // at 21 it wraps to two lines, 50 high
      {"abcdefghij", 10, 10, 12, 40, 12, true},    // nothing fits: the smallest size
  };
  for (const Case& c : cases) {
    // The font size of 99 must have no effect, as the automatic size replaces it. A character is
    // half the font size wide, so ten of them fill 100 at size 20.
    TextSettings s = Settings(99);
    s.autoSize = true;
    s.autoSizeMin = c.min;
    s.autoSizeMax = c.max;
    s.wrap = c.wrap;
    TextLayout layout = Lay(c.text, s, Rect{0, 0, c.width, c.height});
    EXPECT_FLOAT_EQ(layout.fontSize(), c.expected) << c.text << " " << c.width << "x" << c.height;
    // The smallest size is used even when it does not fit, so the height is checked only above it.
    if (layout.fontSize() > c.min) {
      EXPECT_LE(layout.size().y, c.height);
    }
  }
}

TEST(TextLayout, VisibleCharactersHideTheRestWithoutMovingIt) {
  // The limit counts the line break, so at 5 the second line exists but is empty, and at 6 it
  // shows its first letter.
  TextSettings s = Settings();
  s.maxVisibleCharacters = 5;
  // Tags do not count: "a" "bc" (bold) "d" then "\n" is the fifth character.
  TextLayout layout = Lay("a<b>bc</b>d\nef", s, Rect{0, 0, 100, 100});
  EXPECT_EQ(Lines(layout), (std::vector<std::string>{"abcd", ""}));
  EXPECT_EQ(layout.characterCount(), 7);
  s.maxVisibleCharacters = 6;
  TextLayout more = Lay("a<b>bc</b>d\nef", s, Rect{0, 0, 100, 100});
  EXPECT_EQ(Lines(more), (std::vector<std::string>{"abcd", "e"}));
  EXPECT_FLOAT_EQ(more.runs().back().x, 0);
  // 0 hides everything and leaves no runs, while -1, used below, sets no limit.
  s.maxVisibleCharacters = 0;
  EXPECT_TRUE(Lay("abc", s, Rect{0, 0, 100, 100}).runs().empty());
  // The layout of what shows equals the full layout's.
  s.maxVisibleCharacters = 2;
  // Only "ab" shows, yet size and position are those of the whole text; revealing more characters
  // must not shift the shown ones.
  TextLayout partial = Lay("ab cd", s, Rect{0, 0, 100, 100});
  s.maxVisibleCharacters = -1;
  TextLayout full = Lay("ab cd", s, Rect{0, 0, 100, 100});
  EXPECT_EQ(partial.lines()[0].x, full.lines()[0].x);
  EXPECT_EQ(partial.size(), full.size());
}

TEST(TextLayout, CaretStandsBeforeTheCharacter) {
  TextLayout layout = Lay("ab\ncd", Settings(), Rect{0, 0, 100, 100});
  struct Case {
    int index;
    float x, baseline;
  };
  // Index 2 is the line break, so the caret stands at the end of the first line; 3 starts the
  // second. An index past the end, such as 9, gives the end of the text. The baselines are 100 - 9
  // = 91 and 12 less.
  for (const Case& c : {Case{0, 0, 91}, Case{2, 10, 91}, Case{3, 0, 79}, Case{5, 10, 79}, Case{9, 10, 79}}) {
    auto caret = layout.CaretAt(c.index);
    EXPECT_FLOAT_EQ(caret.position.x, c.x) << c.index;
    EXPECT_FLOAT_EQ(caret.position.y, c.baseline) << c.index;
    EXPECT_FLOAT_EQ(caret.height, 12);
  }
  TextLayout empty = Lay("", Settings(), Rect{0, 0, 100, 100});
  EXPECT_FLOAT_EQ(empty.CaretAt(0).position.y, 91);
}

}  // namespace
