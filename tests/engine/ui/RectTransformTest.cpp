/*
 * Checks that anchors, pivot, position and size put a rectangle on the expected screen pixels, and
 * that positions set through the transform and through the rect agree. Tests build a canvas with a
 * panel, mostly hang children from it, change them with setters and compare the results with sums
 * done by hand. The scene starts at 1366 x 768 with a canvas scale of 1, so units equal pixels and
 * the canvas centre is (683, 384). A child is placed from its parent's rect, so a change to the
 * panel shows in its descendants at the next corner query.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"

namespace {

using eng::Rect;
using eng::RectTransform;
using eng::Vec2;
using eng::Vec3;

// Allows a thousandth of a pixel, since anchor and scale sums leave rounding error. The label
// tells which case of a loop failed.
void ExpectNear(Vec2 a, Vec2 b, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}

struct Fixture : uitest::UiScene {
  eng::Canvas* canvas = AddCanvas("Canvas");
  // 400 x 200 around screen (783, 434): lower-left corner (583, 334).
  RectTransform& panel = Element("Panel", canvas->transform(), {100, 50}, {400, 200});
};

// A row holds the inputs first and the expected results last. Size is the parent's size times the
// anchor span, plus sizeDelta. The corner is the anchor point picked by the pivot, plus position,
// minus pivot times size.
struct AnchorCase {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
  Vec2 size, lowerLeft;  // lower-left corner in screen pixels
};

TEST(RectTransform, AnchorsPivotAndSizePlaceTheRect) {
  // In stretch the anchors span the whole 400 x 200, so a delta of (-20, -40) gives 380 x 160, and
  // centred on (783, 434) its corner is (593, 354). In stretchTopLeftPivot the pivot starts at the
  // panel's upper-left corner (583, 534) and moves by (5, -5) to (588, 529); a height of 190 below
  // that gives y 339.
  const AnchorCase cases[] = {
      {"centre", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {50, 20}, {50, 20}, {758, 424}},
      {"lowerLeftCorner", {0, 0}, {0, 0}, {0, 0}, {10, 5}, {50, 20}, {50, 20}, {593, 339}},
      {"upperRightCorner", {1, 1}, {1, 1}, {1, 1}, {-10, -5}, {50, 20}, {50, 20}, {923, 509}},
      {"stretch", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -40}, {380, 160}, {593, 354}},
      {"stretchWide", {0, .5f}, {1, .5f}, {.5f, 0}, {0, 10}, {0, 30}, {400, 30}, {583, 444}},
      {"stretchTopLeftPivot", {0, 0}, {1, 1}, {0, 1}, {5, -5}, {-10, -10}, {390, 190}, {588, 339}},
  };
  for (const AnchorCase& c : cases) {
    // A new scene for each row keeps one row's settings out of the next.
    Fixture f;
    RectTransform& rt = f.Element("child", f.panel.transform(), {}, {});
    rt.SetAnchors(c.anchorMin, c.anchorMax);
    rt.SetPivot(c.pivot);
    rt.SetAnchoredPosition(c.position);
    rt.SetSizeDelta(c.sizeDelta);
    ExpectNear(rt.size(), c.size, c.name);
    Rect r = rt.rect();
    // The local rect has the pivot as its origin: a centred 50 x 20 rect starts at (-25, -10).
    ExpectNear(r.min(), {-c.pivot.x * c.size.x, -c.pivot.y * c.size.y}, c.name);
    Vec2 corners[4];
    rt.GetScreenCorners(corners);
    // Corners run lower left, upper left, upper right; checking index 1 as well pins the direction
    // round the rect.
    ExpectNear(corners[0], c.lowerLeft, c.name);
    ExpectNear(corners[2], c.lowerLeft + c.size, c.name);
    ExpectNear(corners[1], {c.lowerLeft.x, c.lowerLeft.y + c.size.y}, c.name);
  }
}

TEST(RectTransform, StretchInsetsAndNesting) {
  Fixture f;
  RectTransform& inner = f.Element("inner", f.panel.transform(), {}, {});
  // Insets of 10 at the sides and 20 above and below take the panel's 583..983 by 334..534 to
  // 593..973 by 354..514.
  inner.SetStretch({10, 20}, {10, 20});
  RectTransform& deepest = f.Element("deepest", inner.transform(), {}, {});
  deepest.SetStretch({10, 10}, {10, 10});
  Vec2 c[4];
  inner.GetScreenCorners(c);
  ExpectNear(c[0], {593, 354}, "inner");
  ExpectNear(c[2], {973, 514}, "inner");
  deepest.GetScreenCorners(c);
  ExpectNear(c[0], {603, 364}, "deepest");
  ExpectNear(c[2], {963, 504}, "deepest");
  // Growing the panel stretches both; their insets stay.
  f.panel.SetSizeDelta({600, 200});
  // The panel grows about its centred pivot to 483..1083, and two nested insets of 10 leave
  // 503..1063.
  deepest.GetScreenCorners(c);
  ExpectNear(c[0], {503, 364}, "after resize");
  ExpectNear(c[2], {1063, 504}, "after resize");
}

TEST(RectTransform, CornerAnchoredChildFollowsItsParentsSize) {
  Fixture f;
  RectTransform& badge = f.Element("badge", f.panel.transform(), {}, {20, 20});
  // SetFixed puts the pivot at the anchor corner too, so the offset (-5, -5) is measured between
  // the two upper-right corners.
  badge.SetFixed({1, 1}, {-5, -5}, {20, 20});
  // Sets the full width, half on either side of the pivot, so the right edge goes from 983 to 933.
  f.panel.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
  Vec2 c[4];
  badge.GetScreenCorners(c);
  ExpectNear(c[2], {933 - 5, 534 - 5}, "badge");
  EXPECT_EQ(badge.anchoredPosition(), (Vec2{-5, -5}));
}

TEST(RectTransform, MovingTheTransformMovesTheAnchoredPosition) {
  Fixture f;
  f.panel.transform().SetLocalPosition({-30, 70, -5});
  EXPECT_EQ(f.panel.anchoredPosition(), (Vec2{-30, 70}));
  // World positions are screen pixels here, so the distance from the canvas centre becomes the
  // anchored position.
  f.panel.transform().SetPosition({683 + 10, 384 + 20, 0});
  EXPECT_EQ(f.panel.anchoredPosition(), (Vec2{10, 20}));
  // The anchored position writes x and y back; z is the transform's.
  f.panel.SetAnchoredPositionY(0);
  EXPECT_EQ(f.panel.transform().localPosition(), (Vec3{10, 0, 0}));
  // Anchors at a corner with the same position: the element moves with them.
  f.panel.SetAnchors({0, 0}, {0, 0});
  EXPECT_EQ(f.panel.transform().localPosition().xy(), (Vec2{10 - 683, -384}));
}

TEST(RectTransform, AddedToAPlacedObjectKeepsItsPlace) {
  Fixture f;
  auto* label = f.Create("label", &f.panel.transform());
  label->transform().SetLocalPosition({10, 20, -3});
  // Adding the rect takes the anchored position from where the object already is, rather than
  // resetting it. The frame that follows checks that layout leaves it there.
  RectTransform& rt = RectTransform::Of(*label);
  EXPECT_EQ(rt.anchoredPosition(), (Vec2{10, 20}));
  f.Frames();
  EXPECT_EQ(label->transform().localPosition(), (Vec3{10, 20, -3}));
  // Anchored to the panel's corner from there on, the offset stays relative to the anchors.
  rt.SetAnchors({0, 0}, {0, 0});
  // The panel's corner lies 200 left of and 100 below its centre, giving (-190, -80), with z
  // untouched.
  EXPECT_EQ(label->transform().localPosition(), (Vec3{10 - 200, 20 - 100, -3}));
}

TEST(RectTransform, CanvasScalesToMatchTheScreenHeight) {
  Fixture f;
  RectTransform& corner = f.Element("corner", f.canvas->transform(), {}, {});
  corner.SetFixed({1, 1}, {0, 0}, {100, 50});
  f.engine.SetScreenSize({1920, 1080});
  // A frame runs before the checks so that the canvas can take up the new screen size.
  f.Frames();
  // The scale, 1.40625, comes from the height. The canvas stays 768 units tall, its width becomes
  // 1365.33, and a 100 x 50 element covers 140.625 x 70.3125 pixels.
  EXPECT_FLOAT_EQ(f.canvas->scaleFactor(), 1080.0f / 768.0f);
  ExpectNear(f.canvas->size(), {1920 * 768.0f / 1080.0f, 768}, "canvas size");
  Vec2 c[4];
  corner.GetScreenCorners(c);
  ExpectNear(c[2], {1920, 1080}, "upper right");
  ExpectNear(c[0], {1920 - 140.625f, 1080 - 70.3125f}, "lower left");
}

TEST(RectTransform, ContainsScreenPoint) {
  Fixture f;
  struct Case {
    Vec2 point;
    bool inside;
  };
  // Points on the border count as inside, here at two opposite corners; a tenth of a pixel beyond
  // is outside.
  for (const Case& c : {Case{{783, 434}, true}, Case{{583, 334}, true}, Case{{983, 534}, true},
                        Case{{582.9f, 400}, false}, Case{{700, 534.1f}, false}})
    EXPECT_EQ(RectTransform::RectangleContainsScreenPoint(f.panel, c.point), c.inside) << c.point.x << "," << c.point.y;

  // Turned a quarter about z: 200 wide, 400 tall.
  f.panel.transform().SetLocalEulerAngles({0, 0, 90});
  // The panel now spans 683..883 by 234..634, so 190 up is inside and 190 to the right is outside,
  // the reverse of the unturned panel.
  EXPECT_TRUE(f.panel.ContainsScreenPoint({783, 434 + 190}));
  EXPECT_FALSE(f.panel.ContainsScreenPoint({783 + 190, 434}));
  // Flattened to nothing, it contains no point.
  f.panel.transform().SetLocalEulerAngles({});
  // With x and y scaled to zero the panel shrinks to the very point asked about, and even that
  // counts as outside.
  f.panel.transform().SetLocalScale({0, 0, 1});
  EXPECT_FALSE(f.panel.ContainsScreenPoint({783, 434}));
}

}  // namespace
