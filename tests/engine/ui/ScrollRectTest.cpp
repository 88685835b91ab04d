#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"

namespace {

using eng::RectTransform;
using eng::ScrollRect;
using eng::Vec2;

// A 300 x 300 view at the canvas centre over a content column 1000 tall,
// its top at the view's top; a button near the content's top.
struct Fixture : uitest::UiScene {
  eng::Canvas* canvas = AddCanvas("Canvas");
  eng::Image* view = AddImage("GamesArea", canvas->transform(), {}, {300, 300});
  ScrollRect* scroll = view->gameObject().AddComponent<ScrollRect>();
  RectTransform& content = Element("Content", view->transform(), {}, {});
  eng::Button* item = nullptr;
  int clicks = 0;

  Fixture() {
    view->gameObject().AddComponent<eng::RectMask2D>();
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 1000});
    content.gameObject().AddComponent<eng::Image>();
    auto* itemImage = AddImage("Item", content.transform(), {}, {100, 50});
    itemImage->rectTransform().SetFixed({0.5f, 1}, {0, -50}, {100, 50});
    item = itemImage->gameObject().AddComponent<eng::Button>();
    item->onClick.AddListener([this] { ++clicks; });
    scroll->content = &content;
    scroll->horizontal = false;
    scroll->scrollSensitivity = 20;
  }
  void Wheel(float y) {
    engine.input().Scroll({0, y});
    Frames();
  }
};

const Vec2 kInView = uitest::Screen({0, -100});
const Vec2 kOnItem = uitest::Screen({0, 150 - 75});

TEST(ScrollRect, WheelScrollsWhileThePointerIsOverItAndStaysInside) {
  Fixture f;
  f.MoveTo(kInView);
  EXPECT_FLOAT_EQ(f.scroll->verticalNormalizedPosition(), 1);
  f.Wheel(-1);  // towards the player: further down the list
  EXPECT_FLOAT_EQ(f.content.anchoredPosition().y, 20);
  EXPECT_NEAR(f.scroll->verticalNormalizedPosition(), 680.0f / 700.0f, 1e-5f);
  f.Wheel(3);
  EXPECT_FLOAT_EQ(f.content.anchoredPosition().y, 0);
  f.Wheel(-100);
  EXPECT_FLOAT_EQ(f.content.anchoredPosition().y, 700);
  EXPECT_FLOAT_EQ(f.scroll->verticalNormalizedPosition(), 0);
  // Over the button inside, the wheel still scrolls; outside, not at all.
  f.scroll->SetVerticalNormalizedPosition(1);
  f.MoveTo(kOnItem);
  f.Wheel(-1);
  EXPECT_FLOAT_EQ(f.content.anchoredPosition().y, 20);
  f.MoveTo(uitest::Screen({400, 0}));
  f.Wheel(-1);
  EXPECT_FLOAT_EQ(f.content.anchoredPosition().y, 20);
}

TEST(ScrollRect, NormalizedPositionIsClamped) {
  Fixture f;
  std::vector<Vec2> reported;
  f.scroll->onValueChanged.AddListener([&](Vec2 p) { reported.push_back(p); });
  f.scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(f.content.anchoredPosition().y, 350);
  f.scroll->SetVerticalNormalizedPosition(-2);
  EXPECT_FLOAT_EQ(f.content.anchoredPosition().y, 700);
  f.scroll->SetVerticalNormalizedPosition(7);
  EXPECT_FLOAT_EQ(f.content.anchoredPosition().y, 0);
  ASSERT_EQ(reported.size(), 3u);
  EXPECT_FLOAT_EQ(reported[0].y, 0.5f);
  // Content narrower than the view does not scroll sideways.
  EXPECT_FLOAT_EQ(f.scroll->horizontalNormalizedPosition(), 0);
  f.scroll->horizontal = true;
  f.scroll->ScrollBy({50, 0});
  EXPECT_FLOAT_EQ(f.content.anchoredPosition().x, 0);
}

TEST(ScrollRect, DraggingMovesTheContentAndIsNoClick) {
  Fixture f;
  f.MoveTo(kOnItem);
  f.Down();
  f.MoveTo(kOnItem + Vec2{0, 5});  // under the drag threshold
  EXPECT_FALSE(f.scroll->dragging());
  EXPECT_FLOAT_EQ(f.content.anchoredPosition().y, 0);
  f.MoveTo(kOnItem + Vec2{0, 60});
  EXPECT_TRUE(f.scroll->dragging());
  EXPECT_FLOAT_EQ(f.content.anchoredPosition().y, 60);
  f.MoveTo(kOnItem);  // back over the button before letting go
  EXPECT_FLOAT_EQ(f.content.anchoredPosition().y, 0);
  f.Up();
  EXPECT_FALSE(f.scroll->dragging());
  EXPECT_EQ(f.clicks, 0);
  // Dragging past the top is held at the top.
  f.MoveTo(kInView);
  f.Down();
  f.MoveTo(kInView - Vec2{0, 80});
  EXPECT_FLOAT_EQ(f.content.anchoredPosition().y, 0);
  f.Up();
  // A plain click on the button still clicks.
  f.ClickAt(kOnItem);
  EXPECT_EQ(f.clicks, 1);
}

TEST(ScrollRect, MaskedContentOutsideTheViewTakesNoClicks) {
  Fixture f;
  auto* low = f.AddImage("Low", f.content.transform(), {}, {100, 50});
  low->rectTransform().SetFixed({0.5f, 1}, {0, -500}, {100, 50});
  auto* button = low->gameObject().AddComponent<eng::Button>();
  int lowClicks = 0;
  button->onClick.AddListener([&] { ++lowClicks; });
  // Its place on screen lies below the view while the list is at the top.
  Vec2 at = uitest::Screen({0, 150 - 525});
  f.ClickAt(at);
  EXPECT_EQ(lowClicks, 0);
  f.scroll->SetVerticalNormalizedPosition(0.5f);  // content up by 350
  f.ClickAt(at + Vec2{0, 350});
  EXPECT_EQ(lowClicks, 1);
}

}  // namespace
