// Shakes, punches and paths driven through the TweenManager.

#include <gtest/gtest.h>

#include "support/VecExpect.h"

#include <cmath>
#include <vector>

#include "engine/tween/TweenManager.h"

namespace eng {
namespace {

void ExpectVec(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
  test::ExpectNearVec(actual, expected, tolerance);
}

class TweenEffectsTest : public ::testing::Test {
 protected:
  TweenManager tweens;
  Vec3 position{10, 20, 0};
  std::vector<float> script;
  std::size_t drawn = 0;

  void SetUp() override {
    tweens.SetRandomSource([this](float lo, float hi) {
      // Past the end of the script the middle of the range is used, which is 0 for a symmetric
      // one. The counter goes on rising, so tests can check how many numbers were drawn in total.
      const float v = drawn < script.size() ? script[drawn] : 0.5f * (lo + hi);
      ++drawn;
      return v;
    });
  }
  std::function<Vec3()> Get() {
    return [this] { return position; };
  }
  std::function<void(Vec3)> Set() {
    return [this](Vec3 v) { position = v; };
  }
  void Step(float dt, int frames = 1) {
    // Both clocks get the same step, so it does not matter here which one a tween follows.
    for (int i = 0; i < frames; ++i) tweens.Update(dt, dt);
  }
};

TEST_F(TweenEffectsTest, ShakeVisitsItsOffsetsAndEndsExactlyOnTheStart) {
  script = {0, 0, 0, 90, 90, 0};  // as in the curve test: offsets (2,0,0), (0,0,1.5), (0,1,0), 0
  // A single number as strength leaves the axes unclamped, which is why z can move in the second
  // step although position started with z = 0.
  Tween t = tweens.Shake(&position, Get(), Set(), 1.0f, 2.0f, 4, 90, true);
  // Fading steps end at 0.1, 0.3, 0.6 and 1.0 s.
  Step(0.1f);
  ExpectVec(position, {12, 20, 0});
  Step(0.2f);
  ExpectVec(position, {10, 20, 1.5f});
  Step(0.3f);
  ExpectVec(position, {10, 21, 0});
  Step(0.2f);  // halfway through the last step, linear
  ExpectVec(position, {10, 20.5f, 0});
  Step(0.2f);
  // The last offset is exactly zero and is added to the stored start, so nothing of the shake may
  // remain in the position.
  EXPECT_EQ(position, (Vec3{10, 20, 0}));
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(drawn, 6u);
}

TEST_F(TweenEffectsTest, ShakeDrawsItsRandomNumbersWhenItStarts) {
  tweens.Shake(&position, Get(), Set(), 0.3f, Vec3{0, 0, 15}, 30, 90, true).SetDelay(0.5f);
  Step(0.25f);
  EXPECT_EQ(drawn, 0u);
  // The delay is used up exactly, with no time left over, and the shake still starts and draws in
  // this update. Setting it up and waiting drew nothing.
  Step(0.25f);
  EXPECT_EQ(drawn, 2u * 8u);  // nine steps, two numbers for each but the last
}

TEST_F(TweenEffectsTest, RotationShakeAboutZMovesOnlyZ) {
  position = {0, 0, 40};
  script = {0, 30, 40, -20, 10, 45, 75, 10};
  tweens.Shake(&position, Get(), Set(), 0.5f, Vec3{0, 0, 15}, 10, 90, true);
  for (int i = 0; i < 10; ++i) {
    Step(0.05f);
    // Exact zeros: an axis with zero strength is clamped to zero, so it must not pick up even a
    // rounding error.
    EXPECT_EQ(position.x, 0.0f);
    EXPECT_EQ(position.y, 0.0f);
  }
  EXPECT_FLOAT_EQ(position.z, 40.0f);
}

TEST_F(TweenEffectsTest, LoopingScaleShakeComesBackToOneEachLoop) {
  position = {1, 1, 1};
  Tween t = tweens.Shake(&position, Get(), Set(), 1.0f, Vec3{0.05f, 0.05f, 0}, 30, 90, true).SetLoops(-1);
  int loops = 0;
  // Runs when a loop ends. The end of one loop and the beginning of the next both have offset
  // zero, so the position must be back at its base.
  t.OnStepComplete([&] {
    ++loops;
    ExpectVec(position, {1, 1, 1}, 1e-6f);
  });
  // 24 x 0.125 = 3 s, exact in binary, so the third loop ends within the last frame.
  Step(0.125f, 24);
  EXPECT_EQ(loops, 3);
  EXPECT_EQ(position.z, 1.0f);
}

TEST_F(TweenEffectsTest, PunchSpringsThroughItsOffsets) {
  // 1.5 x 3 = 4.5 gives 4 steps. The magnitude falls by 2.5 a step, and the backward step is
  // halved by the elasticity: 7.5 x 0.5 = 3.75.
  Tween t = tweens.Punch(&position, Get(), Set(), Vec3{0, 10, 0}, 1.5f, 3, 0.5f);
  // vibrato 3 over 1.5 s: 4 steps ending at 0.15, 0.45, 0.9, 1.5; offsets 10, -3.75, 5, 0.
  Step(0.15f);
  ExpectVec(position, {10, 30, 0});
  Step(0.15f);  // halfway through step 2 with out-quad: 10 + (-13.75 x 0.75)
  ExpectVec(position, {10, 30 - 13.75f * 0.75f, 0});
  Step(0.15f);
  ExpectVec(position, {10, 20 - 3.75f, 0});
  Step(0.45f);
  ExpectVec(position, {10, 25, 0});
  Step(0.6f);
  EXPECT_EQ(position, (Vec3{10, 20, 0}));
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenEffectsTest, PathPassesItsWaypointsAndEndsOnTheLast) {
  position = {0, 0, 0};
  const std::vector<Vec3> waypoints = {{1, 0, 0}, {3, 0, 0}};
  tweens.Path(&position, Get(), Set(), waypoints, 1.0f).SetEase(Ease::Linear);
  Step(1.0f / 3.0f);  // the current position is put in front: (0,0,0), (1,0,0), (3,0,0)
  ExpectVec(position, {1, 0, 0});
  Step(1.0f / 6.0f);
  // Progress is measured by distance, not by waypoints passed: half of the length 3 is 1.5, while
  // half of the two segments would be 1.
  ExpectVec(position, {1.5f, 0, 0}, 0.02f);
  Step(0.5f);
  EXPECT_EQ(position, (Vec3{3, 0, 0}));
}

TEST_F(TweenEffectsTest, PathEaseAppliesToTheWholePathAndDefaultsToOutQuad) {
  position = {0, 0, 0};
  // The first waypoint equals the current position, so the path is 4 long whether or not the start
  // is put in front, and three quarters of it is 3.
  const std::vector<Vec3> waypoints = {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}};
  tweens.Path(&position, Get(), Set(), waypoints, 1.0f);
  Step(0.5f);
  ExpectVec(position, {3, 0, 0}, 0.02f);  // out-quad of 0.5 is three quarters of the arc
}

TEST_F(TweenEffectsTest, RelativePathOffsetsItsWaypointsByTheStart) {
  const std::vector<Vec3> waypoints = {{0, 10, 0}};
  tweens.Path(&position, Get(), Set(), waypoints, 1.0f).SetRelative().SetEase(Ease::Linear);
  Step(1.0f);
  // The waypoint is read as a change from the start: (10, 20, 0) + (0, 10, 0). The end is compared
  // exactly.
  EXPECT_EQ(position, (Vec3{10, 30, 0}));
}

}  // namespace
}  // namespace eng
