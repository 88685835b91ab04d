/*
 * Checks how RichText turns tagged text into runs of one style each, how it counts visible
 * characters and which colour strings it accepts. The parse cases compare the whole list of runs
 * with an expected list built by Plain, Colored and Sized, so a superfluous or unmerged run fails
 * as well as a wrong style. PrintTo makes such a failure readable.
 */
#include "engine/text/RichText.h"

#include <gtest/gtest.h>

#include <ostream>

namespace eng {
// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// RichRun. Colour and size are printed only when the run sets them.
void PrintTo(const RichRun& r, std::ostream* os) {
  *os << "{\"" << r.text << "\" style " << static_cast<int>(r.style) << (r.underline ? " u" : "");
  if (r.hasColor) *os << " color(" << r.color.r << "," << r.color.g << "," << r.color.b << "," << r.color.a << ")";
  if (r.size > 0) *os << " size " << r.size;
  *os << "}";
}
}  // namespace eng

namespace {

using eng::Color;
using eng::FontStyle;
using eng::RichRun;
using eng::RichText;

// Leaves colour and size at the defaults of RichRun, which stand for text without such a tag.
// Colored and Sized start from here and set one more property.
RichRun Plain(std::string text, FontStyle style = FontStyle::Normal, bool underline = false) {
  RichRun r;
  r.text = std::move(text);
  r.style = style;
  r.underline = underline;
  return r;
}

RichRun Colored(std::string text, Color c) {
  RichRun r = Plain(std::move(text));
  r.hasColor = true;
  r.color = c;
  return r;
}

RichRun Sized(std::string text, float size) {
  RichRun r = Plain(std::move(text));
  r.size = size;
  return r;
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct ParseCase {
  const char* name;
  std::string input;
  std::vector<RichRun> runs;
};

class RichTextParse : public testing::TestWithParam<ParseCase> {};

TEST_P(RichTextParse, SplitsIntoStyledRuns) {
  std::vector<RichRun> runs;
  RichText::Parse(GetParam().input, runs);
  EXPECT_EQ(runs, GetParam().runs);
}

// Opaque, as a colour of six hex digits is when parsed.
const Color kWhite = Color::Hex(0xffffff);

// Nested styles add up, so bold around italic gives BoldItalic, while for colours the innermost
// wins and the outer one returns after it closes: a is red, b blue, c red again. When an opening
// tag is refused, its closing tag stays in the text too, as with the five-digit colour.
INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextParse,
    testing::Values(
        ParseCase{"plain", "Score 10", {Plain("Score 10")}}, ParseCase{"empty", "", {}},
        ParseCase{"bold",
                  "Sprite <b>7H</b> not found",
                  {Plain("Sprite "), Plain("7H", FontStyle::Bold), Plain(" not found")}},
        ParseCase{"nestedBoldItalic",
                  "<b>a<i>b</i></b>c",
                  {Plain("a", FontStyle::Bold), Plain("b", FontStyle::BoldItalic), Plain("c")}},
        ParseCase{"underlineWhole", "<u>Done</u>", {Plain("Done", FontStyle::Normal, true)}},
        ParseCase{"hexColor",
                  "<color=#FFFFFF>3</color> cards duplicated",
                  {Colored("3", kWhite), Plain(" cards duplicated")}},
        ParseCase{"hexWithAlpha", "<color=#ff000080>x</color>", {Colored("x", Color(1, 0, 0, 128 / 255.0f))}},
        ParseCase{"namedColorQuoted", "<color=\"red\">x</color>", {Colored("x", Color(1, 0, 0, 1))}},
        ParseCase{"innerColorWins",
                  "<color=red>a<color=#0000ff>b</color>c</color>",
                  {Colored("a", Color(1, 0, 0)), Colored("b", Color(0, 0, 1)), Colored("c", Color(1, 0, 0))}},
        ParseCase{"size", "<size=40>Big</size> small", {Sized("Big", 40), Plain(" small")}},
        ParseCase{"tagNamesIgnoreCase", "<B>x</B>", {Plain("x", FontStyle::Bold)}},
        ParseCase{"adjacentSameStyleMerge", "<b>a</b><b>b</b>", {Plain("ab", FontStyle::Bold)}},
        // What is not a well-formed, closed tag is shown as written.
        ParseCase{"unclosed", "<b>bold forever", {Plain("<b>bold forever")}},
        ParseCase{"strayClose", "a</b>b", {Plain("a</b>b")}},
        ParseCase{"unknownTag", "<blink>x</blink>", {Plain("<blink>x</blink>")}},
        ParseCase{"badColor", "<color=#12345>x</color>", {Plain("<color=#12345>x</color>")}},
        ParseCase{"unknownColorName", "<color=chartreuse>x</color>", {Plain("<color=chartreuse>x</color>")}},
        ParseCase{"badSize", "<size=big>x</size>", {Plain("<size=big>x</size>")}},
        ParseCase{"zeroSize", "<size=0>x</size>", {Plain("<size=0>x</size>")}},
        ParseCase{"valueOnBold", "<b=1>x</b>", {Plain("<b=1>x</b>")}},
        ParseCase{"noClosingBracket", "a <b x", {Plain("a <b x")}},
        ParseCase{"lessThanInText", "1 < 2 <b>x</b>", {Plain("1 < 2 "), Plain("x", FontStyle::Bold)}},
        // A closing tag closes the nearest open tag of its kind; one opened
        // inside it and left open stays literal.
        ParseCase{"crossed", "<b>a<i>b</b>", {Plain("a<i>b", FontStyle::Bold)}}),
    [](const testing::TestParamInfo<ParseCase>& info) { return info.param.name; });

// With the last argument false the tags are ordinary text and come back in a single run.
TEST(RichText, PlainTextWhenRichTextIsOff) {
  std::vector<RichRun> runs;
  RichText::Parse("<b>x</b>", runs, false);
  EXPECT_EQ(runs, (std::vector<RichRun>{Plain("<b>x</b>")}));
}

TEST(RichText, VisibleLengthCountsShownCharactersOnly) {
  struct Case {
    std::string text;
    int length;
  };
  // An unclosed tag is text and counts: 3 for the tag plus 8 letters make 11. A line break counts
  // as one character, and so does each two-byte UTF-8 sequence, so the five bytes of the fourth
  // case give 3.
  for (const Case& c : {Case{"<color=#FFFFFF>12</color> cards", 8}, Case{"<b>unclosed", 11}, Case{"a\nb", 3},
                        Case{"\xC3\xA9t\xC3\xA9", 3}, Case{"<size=20><b></b></size>", 0}})
    EXPECT_EQ(RichText::VisibleLength(c.text), c.length) << c.text;
}

TEST(RichText, ParseColorFormats) {
  Color c;
  EXPECT_TRUE(RichText::ParseColor("#00FF00", c));
  EXPECT_EQ(c, Color(0, 1, 0, 1));
  // With eight digits the last two are the alpha, here 0.
  EXPECT_TRUE(RichText::ParseColor("#0000ff00", c));
  EXPECT_EQ(c, Color(0, 0, 1, 0));
  // Names are matched without regard to case.
  EXPECT_TRUE(RichText::ParseColor("Orange", c));
  EXPECT_EQ(c, Color::Hex(0xffa500));
  // Refused here are wrong digit counts such as 2 and 7, digits that are not hex, a missing # and
  // a trailing space.
  for (const char* bad : {"", "#", "#12", "#1234567", "#GG0000", "00ff00", "#00ff00 "})
    EXPECT_FALSE(RichText::ParseColor(bad, c)) << bad;
}

}  // namespace
