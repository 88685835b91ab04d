/*
 * Checks where points of an item land in the output and whether the item faces the viewer. World
 * items go through a camera position, a pixels-per-unit scale and the view rectangle, while screen
 * items are placed in view pixels directly. Both start with y up and come out with y down, which
 * most of the expected numbers turn on.
 */
#include "engine/sdl/Projection.h"

#include <gtest/gtest.h>

#include <cmath>

namespace eng::sdl {
namespace {

constexpr PixelRect kView{0, 0, 1366, 768};

// The camera sits on the axis at z -10 with one pixel per unit, so the world origin lands at the
// view's centre, (683, 384).
Projection SpriteAt(Vec3 position, Vec3 euler, Vec3 scale = Vec3::One()) {
  return Projection::World(Mat4::TRS(position, Quat::Euler(euler), scale), {0, 0, -10}, 1.0f, kView);
}

TEST(Projection, WorldPointsLandThroughTheCameraWithYDown) {
  // x is 683 + 100 = 783 and y is 384 - 50 = 334. The depth of 3 changes neither, as there is no
  // perspective.
  const Projection p = SpriteAt({100, 50, 3}, {});
  const Vec2 centre = p({0, 0});
  EXPECT_FLOAT_EQ(centre.x, 783);
  EXPECT_FLOAT_EQ(centre.y, 334);
  const Vec2 corner = p({10, 10});
  EXPECT_FLOAT_EQ(corner.x, 793);
  EXPECT_FLOAT_EQ(corner.y, 324);
}

TEST(Projection, TheLetterboxOffsetAndScaleApply) {
  const PixelRect view{660, 0, 2520, 1080};
  const float ppu = 1080.0f / 768.0f;
  // Sprite and camera share x = 10, so the sprite lands mid-view, at 660 + 2520 / 2. 384 units up
  // are 384 x 1.40625 = 540 pixels, exactly the way from the centre to the top edge.
  const Projection p = Projection::World(Mat4::TRS({10, 0, 0}, Quat(), Vec3::One()), {10, 0, 0}, ppu, view);
  EXPECT_FLOAT_EQ(p({0, 0}).x, 660 + 1260);
  EXPECT_FLOAT_EQ(p({0, 384}).y, 0);
}

TEST(Projection, ScreenItemsUseViewPixelsWithYUp) {
  // x is 100 + 20 = 120; y counts up from the view's bottom edge, 50 + 600 - 30 = 620.
  const Projection p = Projection::Screen(Mat4::TRS({20, 30, 0}, Quat(), Vec3::One()), {100, 50, 800, 600});
  EXPECT_FLOAT_EQ(p({0, 0}).x, 120);
  EXPECT_FLOAT_EQ(p({0, 0}).y, 620);
}

struct FacingCase {
  Vec3 euler;
  Vec3 scale;
  bool faces;
};

class ProjectionFacing : public ::testing::TestWithParam<FacingCase> {};

TEST_P(ProjectionFacing, BackFacingSpritesAreKnownByTheirSignedArea) {
  const FacingCase& c = GetParam();
  EXPECT_EQ(SpriteAt({0, 0, 0}, c.euler, c.scale).FacesViewer(), c.faces);
}

// One half turn about x or y shows the back, while a turn about z does not. A zero scale leaves no
// area, which counts as not facing.
INSTANTIATE_TEST_SUITE_P(Turns, ProjectionFacing,
                         ::testing::Values(FacingCase{{0, 0, 0}, {1, 1, 1}, true},
                                           FacingCase{{0, 60, 0}, {1, 1, 1}, true},    // half-way into a flip
                                           FacingCase{{0, 120, 0}, {1, 1, 1}, false},  // past the edge
                                           FacingCase{{0, 180, 0}, {1, 1, 1}, false},  // flipped about y
                                           FacingCase{{180, 0, 0}, {1, 1, 1}, false},  // flipped about x
                                           FacingCase{{0, 0, 180}, {1, 1, 1}, true},   // upside down still faces
                                           FacingCase{{0, 180, 180}, {1, 1, 1}, false},
                                           FacingCase{{0, 0, 0}, {2, 0.5f, 1}, true},  // non-uniform scale
                                           FacingCase{{0, 0, 0}, {1, 0, 1}, false}));  // collapsed

TEST(Projection, ACardHalfFlippedAboutYIsNarrowedNotSheared) {
  const Projection p = SpriteAt({0, 0, 0}, {0, 60, 0});
  const Vec2 left = p({-48, -66}), right = p({48, -66}), top = p({-48, 66});
  // cos 60° is 0.5, so the 96-wide card shrinks to 48 pixels. Its lower edge stays level and its
  // height stays 66 + 66 = 132, so nothing is sheared.
  EXPECT_NEAR(right.x - left.x, 96 * std::cos(60 * kDeg2Rad), 1e-3);
  EXPECT_NEAR(right.y - left.y, 0, 1e-4);
  EXPECT_NEAR(left.y - top.y, 132, 1e-3);
}

}  // namespace
}  // namespace eng::sdl
