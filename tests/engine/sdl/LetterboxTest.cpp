#include "engine/sdl/Letterbox.h"

#include <gtest/gtest.h>

namespace eng::sdl {
namespace {

struct FitCase {
  int windowW, windowH, drawableW, drawableH;
  PixelRect view;
};

class LetterboxFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(LetterboxFit, KeepsAspectBetweenFourThirdsAndTwentyOneNinths) {
  const FitCase& c = GetParam();
  const Letterbox box = Letterbox::Fit(c.windowW, c.windowH, c.drawableW, c.drawableH);
  EXPECT_EQ(box.view(), c.view);
  EXPECT_EQ(box.viewSize(), (Vec2{static_cast<float>(c.view.width), static_cast<float>(c.view.height)}));
}

INSTANTIATE_TEST_SUITE_P(
    Windows, LetterboxFit,
    ::testing::Values(FitCase{1366, 768, 1366, 768, {0, 0, 1366, 768}},       // the reference size fills
                      FitCase{1920, 1080, 1920, 1080, {0, 0, 1920, 1080}},    // 16:9 fills
                      FitCase{1024, 768, 1024, 768, {0, 0, 1024, 768}},       // exactly 4:3 fills
                      FitCase{2520, 1080, 2520, 1080, {0, 0, 2520, 1080}},    // exactly 21:9 fills
                      FitCase{3840, 1080, 3840, 1080, {660, 0, 2520, 1080}},  // 32:9: bars left and right
                      FitCase{1000, 1000, 1000, 1000, {0, 125, 1000, 750}},   // square: bars above and below
                      FitCase{768, 1366, 768, 1366, {0, 395, 768, 576}},      // portrait
                      FitCase{1366, 768, 2732, 1536, {0, 0, 2732, 1536}},     // high-DPI: the view is in pixels
                      FitCase{1600, 1000, 3200, 2000, {0, 0, 3200, 2000}}));  // 16:10 fills

struct PointCase {
  int windowW, windowH, drawableW, drawableH;
  Vec2 window;
  Vec2 view;
};

class LetterboxMouse : public ::testing::TestWithParam<PointCase> {};

TEST_P(LetterboxMouse, MapsWindowPointsToViewPixelsWithYUp) {
  const PointCase& c = GetParam();
  const Letterbox box = Letterbox::Fit(c.windowW, c.windowH, c.drawableW, c.drawableH);
  const Vec2 v = box.WindowToView(c.window);
  EXPECT_FLOAT_EQ(v.x, c.view.x);
  EXPECT_FLOAT_EQ(v.y, c.view.y);
  const Vec2 back = box.ViewToDrawable(v);
  EXPECT_FLOAT_EQ(back.x, c.window.x * static_cast<float>(c.drawableW) / static_cast<float>(c.windowW));
  EXPECT_FLOAT_EQ(back.y, c.window.y * static_cast<float>(c.drawableH) / static_cast<float>(c.windowH));
}

INSTANTIATE_TEST_SUITE_P(
    Points, LetterboxMouse,
    ::testing::Values(PointCase{1366, 768, 1366, 768, {0, 0}, {0, 768}},        // top-left is the view's top
                      PointCase{1366, 768, 1366, 768, {0, 768}, {0, 0}},        // bottom-left is the origin
                      PointCase{1366, 768, 1366, 768, {683, 384}, {683, 384}},  // centre
                      PointCase{3840, 1080, 3840, 1080, {660, 1080}, {0, 0}},   // the view's corner beside the bar
                      PointCase{
                          3840, 1080, 3840, 1080, {100, 540}, {-560, 540}},       // over the left bar: outside the view
                      PointCase{1000, 1000, 1000, 1000, {500, 125}, {500, 750}},  // top edge below the upper bar
                      PointCase{1366, 768, 2732, 1536, {683, 384}, {1366, 768}},  // high-DPI: points to pixels
                      PointCase{1366, 768, 2732, 1536, {10, 758}, {20, 20}}));

TEST(Letterbox, DegenerateSizesStayUsable) {
  const Letterbox box = Letterbox::Fit(0, 0, 0, 0);
  EXPECT_GT(box.view().width, 0);
  EXPECT_GT(box.view().height, 0);
}

}  // namespace
}  // namespace eng::sdl
