/*
 * Lays out world text with fixed font metrics, so that each expected position can be worked out by
 * hand. Every case starts from a fresh engine with one label in an empty scene, sets the label's
 * properties, then reads lines and runs from the layout.
 */
#include "engine/render/WorldText.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace {

using eng::TextAnchor;
using eng::WorldText;

struct Fixture {
  eng::Engine engine;
  eng::FixedFontMetrics metrics;  // size 10: 5 per character, lines 12 high
  WorldText* label;
  Fixture() {
    engine.scenes().Register("s", [](eng::Scene&) {});
    engine.scenes().LoadScene("s");
    label = engine.CreateObject("label")->AddComponent<WorldText>();
    label->SetFontSize(10);
  }
};

TEST(WorldText, AnchorPlacesTheBlockAboutTheOrigin) {
  struct Case {
    TextAnchor anchor;
    float firstX, secondX, top;
  };
  // Lines "ab" (10 wide) and "abcd" (20 wide), 24 high in all.
  const Case cases[] = {
      {TextAnchor::MiddleCenter, -5, -10, 12},
      {TextAnchor::UpperLeft, 0, 0, 0},
      {TextAnchor::LowerRight, -10, -20, 24},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.label->SetText("ab\nabcd");
    f.label->SetAnchor(c.anchor);
    const auto& lines = f.label->Layout(f.metrics).lines();
    ASSERT_EQ(lines.size(), 2u);
    // Each line is aligned by its own width: MiddleCenter gives -10/2 and -20/2, and the top is
    // 24/2 because y grows upwards.
    EXPECT_FLOAT_EQ(lines[0].x, c.firstX);
    EXPECT_FLOAT_EQ(lines[1].x, c.secondX);
    EXPECT_FLOAT_EQ(lines[0].top, c.top);
  }
}

TEST(WorldText, WrapWidthAndRichText) {
  Fixture f;
  f.label->SetAnchor(TextAnchor::UpperCenter);
  f.label->SetWrapWidth(20);
  f.label->SetText("abc <color=red>def</color>");
  const auto& layout = f.label->Layout(f.metrics);
  ASSERT_EQ(layout.lines().size(), 2u);
  // Four characters fit in 20, so the text breaks at the space. "abc" is 15 wide without that
  // space, and half of it is 7.5.
  EXPECT_FLOAT_EQ(layout.lines()[0].x, -7.5f);
  EXPECT_EQ(layout.runs().back().text, "def");
  EXPECT_TRUE(layout.runs().back().hasColor);
  // Three letters, the space and three letters; the tags do not count.
  EXPECT_EQ(f.label->characterCount(), 7);
  // A change lays it out again.
  f.label->SetMaxVisibleCharacters(2);
  EXPECT_EQ(f.label->Layout(f.metrics).runs().front().text, "ab");
}

}  // namespace
