/*
 * Lays out text with fixed font metrics, so that every expected line count, width and font size
 * can be worked out by hand. Each test changes the label through its setters and asks for a
 * layout, or for a size derived from one, with the same metrics. A layout has to follow changes to
 * the text, the style and the rectangle. Rich text tags shape the runs but do not count as
 * characters.
 */
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"

namespace {

using eng::Text;

struct Fixture : uitest::UiScene {
  eng::FixedFontMetrics metrics;  // size 10: 5 per character, lines 12 high
  eng::Canvas* canvas = AddCanvas("Canvas");
  Text* label = Element("label", canvas->transform(), {}, {100, 50}).gameObject().AddComponent<Text>();
  Fixture() { label->SetFontSize(10); }
};

TEST(Text, LaysOutInItsRectangleAndAgainAfterChanges) {
  Fixture f;
  f.label->SetText("one two three four five");
  const auto* first = &f.label->Layout(f.metrics);
  EXPECT_EQ(first->lines().size(), 2u);  // 100 wide: "one two three four" is 90
  // The left edge of a rectangle 100 wide and 50 high around its centre, with its top at 25.
  EXPECT_FLOAT_EQ(first->lines()[0].x, -50);
  EXPECT_FLOAT_EQ(first->lines()[0].top, 25);
  uint64_t v = f.label->version();
  f.label->rectTransform().SetSizeDelta({40, 50});
  // 40 wide holds 8 characters: "one two" fits, but "three four" and "four five" do not, so each
  // of the last three words gets its own line.
  EXPECT_EQ(f.label->Layout(f.metrics).lines().size(), 4u);
  f.label->SetFontStyle(eng::FontStyle::Bold);
  EXPECT_GT(f.label->version(), v);
  f.label->SetHorizontalOverflow(Text::HorizontalOverflow::Overflow);
  EXPECT_EQ(f.label->Layout(f.metrics).lines().size(), 1u);
}

TEST(Text, AutoSizeFitsTheLabel) {
  Fixture f;
  f.label->SetText("Completed");  // 9 characters
  f.label->SetAutoSize(true);
  f.label->SetAutoSizeMin(10);
  f.label->SetAutoSizeMax(30);
  // 100 wide, one line: 9 x 0.5 x size <= 100 gives 22; 50 high allows 41.
  EXPECT_FLOAT_EQ(f.label->Layout(f.metrics).fontSize(), 22);
  f.label->SetAutoSizeMax(15);
  EXPECT_FLOAT_EQ(f.label->Layout(f.metrics).fontSize(), 15);
  f.label->SetAutoSize(false);
  EXPECT_FLOAT_EQ(f.label->Layout(f.metrics).fontSize(), 10);
}

TEST(Text, CountsAndShowsCharactersWithoutTags) {
  Fixture f;
  f.label->SetText("<u>Find 3 keys</u>");
  EXPECT_EQ(f.label->characterCount(), 11);
  f.label->SetMaxVisibleCharacters(4);
  const auto& layout = f.label->Layout(f.metrics);
  ASSERT_EQ(layout.runs().size(), 1u);
  // The limit counts characters without tags, so the opening tag uses up none of the four and the
  // run is still underlined.
  EXPECT_EQ(layout.runs()[0].text, "Find");
  EXPECT_TRUE(layout.runs()[0].underline);
  f.label->SetMaxVisibleCharacters(-7);
  EXPECT_EQ(f.label->maxVisibleCharacters(), -1);
  f.label->SetRichText(false);
  // As plain text the tags count too: 3 + 11 + 4 = 18.
  EXPECT_EQ(f.label->characterCount(), 18);
}

TEST(Text, PreferredSize) {
  Fixture f;
  f.label->SetText("one two three four five");
  // The width is that of the unwrapped text, 23 x 5 = 115, while the height is for the label's 100
  // width: two lines of 12.
  EXPECT_FLOAT_EQ(f.label->preferredWidth(f.metrics), 115);
  EXPECT_FLOAT_EQ(f.label->preferredHeight(f.metrics), 24);
}

}  // namespace

// Outside the unnamed namespace, but in the same source file, so Fixture and Text can still be
// used by their short names.
TEST(Text, OverflowsWhenItsWholeTextCannotFit) {
  struct Case {
    const char* text;
    Text::HorizontalOverflow horizontal;
    bool autoSize;
    bool overflows;
  };
  // 100 x 50 at size 10: 20 characters a line, four lines of 12.
  const Case cases[] = {
      {"one two three four five", Text::HorizontalOverflow::Wrap, false, false},
      {"one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen",
       Text::HorizontalOverflow::Wrap, false, true},
      {"one two three four five", Text::HorizontalOverflow::Overflow, false, true},
      {"one two three four five", Text::HorizontalOverflow::Ellipsis, false, true},
      {"averyveryverylongsingleword", Text::HorizontalOverflow::Wrap, true, false},
  };
  // The long text wraps to five lines, 60 high, and overflows the 50. The short one is 115 wide,
  // so it overflows whenever it must stay on one line. The single word of 27 characters fits once
  // auto size brings it down to 7: 27 x 3.5 = 94.5.
  for (const Case& c : cases) {
    Fixture f;
    f.label->SetText(c.text);
    f.label->SetHorizontalOverflow(c.horizontal);
    f.label->SetVerticalOverflow(Text::VerticalOverflow::Truncate);
    f.label->SetAutoSize(c.autoSize);
    // The size limits are set in every case but matter only in the one with auto size on.
    f.label->SetAutoSizeMin(6);
    f.label->SetAutoSizeMax(10);
    SCOPED_TRACE(c.text);
    EXPECT_EQ(f.label->Overflows(f.metrics), c.overflows);
  }
}
