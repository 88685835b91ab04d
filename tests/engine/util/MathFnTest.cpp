/*
 * Checks the float helpers for smoothing, rounding, interpolation and wrapping against fixed
 * numbers. SmoothDamp keeps its state in the caller's velocity, which each call reads and
 * rewrites, so the multi-step tests feed both position and velocity back in. The other helpers are
 * checked call by call, mainly at their limits: reversed or equal ends, ties, overflow and NaN.
 */
#include "engine/util/MathFn.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace eng {
namespace {

TEST(MathFnTest, SmoothDampFollowsTheCriticallyDampedFormula) {
  // Reference values computed in double precision from the damping formula.
  struct Step {
    float position, velocity;
  };
  // Each pair is the state after one more step of 1/60 s, so an error in an early step carries
  // into the later ones.
  const Step free[] = {{0.0559201f, 6.6293866f}, {0.2104122f, 11.866167f}, {0.4421529f, 15.929745f}};
  float current = 0, velocity = 0;
  for (const Step& s : free) {
    current = MathFn::SmoothDamp(current, 10, velocity, 0.3f, MathFn::kInfinity, 1.0f / 60);
    EXPECT_NEAR(current, s.position, 1e-5f);
    EXPECT_NEAR(velocity, s.velocity, 1e-4f);
  }

  // A maximum speed of 20 with smooth time 0.5 limits the distance considered to 10 units.
  const Step limited[] = {{0.6156156f, 10.725011f}, {1.9501428f, 15.038480f}, {3.5738076f, 16.773306f}};
  current = 0;
  velocity = 0;
  for (const Step& s : limited) {
    current = MathFn::SmoothDamp(current, 100, velocity, 0.5f, 20, 0.1f);
    EXPECT_NEAR(current, s.position, 1e-4f);
    EXPECT_NEAR(velocity, s.velocity, 1e-3f);
  }
}

TEST(MathFnTest, SmoothDampNeverPassesTheTarget) {
  // At this speed a step of 0.1 s would overshoot a target 1 unit away; the result must be the
  // target itself, with the velocity cleared so that the next step doesn't drift off.
  float velocity = 500;
  EXPECT_EQ(MathFn::SmoothDamp(0, 1, velocity, 0.2f, MathFn::kInfinity, 0.1f), 1.0f);
  EXPECT_EQ(velocity, 0.0f);

  velocity = -500;
  EXPECT_EQ(MathFn::SmoothDamp(0, -1, velocity, 0.2f, MathFn::kInfinity, 0.1f), -1.0f);
  EXPECT_EQ(velocity, 0.0f);

  float current = 5;
  velocity = 0;
  // 300 steps of 1/60 s make 5 s, twenty times the smooth time, which is ample to settle.
  for (int i = 0; i < 300; ++i) {
    const float next = MathFn::SmoothDamp(current, -3, velocity, 0.25f, MathFn::kInfinity, 1.0f / 60);
    ASSERT_LE(next, current);
    ASSERT_GE(next, -3.0f);
    current = next;
  }
  EXPECT_NEAR(current, -3.0f, 1e-3f);
}

TEST(MathFnTest, SmoothDampVectorMatchesTheScalarAlongAnAxisAndStops) {
  Vec3 current{0, 0, 0}, velocity{};
  float scalar = 0, scalarVelocity = 0;
  for (int i = 0; i < 5; ++i) {
    current = MathFn::SmoothDamp(current, Vec3(0, 10, 0), velocity, 0.3f, 20, 1.0f / 30);
    scalar = MathFn::SmoothDamp(scalar, 10, scalarVelocity, 0.3f, 20, 1.0f / 30);
    EXPECT_NEAR(current.y, scalar, 1e-5f);
    EXPECT_NEAR(velocity.y, scalarVelocity, 1e-4f);
    EXPECT_EQ(current.x, 0.0f);
  }

  // Along a diagonal the speed limit applies to the length, not to each axis.
  Vec3 v{};
  const Vec3 step = MathFn::SmoothDamp(Vec3(0, 0, 0), Vec3(100, 100, 0), v, 1.0f, 1, 0.01f);
  EXPECT_NEAR(step.x, step.y, 1e-6f);
  float sv = 0;
  // 141.42136 is the length of (100, 100, 0), so the scalar run covers the same distance under the
  // same limit.
  const float alongAxis = MathFn::SmoothDamp(0, 141.42136f, sv, 1.0f, 1, 0.01f);
  EXPECT_NEAR(step.Length(), alongAxis, 1e-5f);

  Vec3 fast{0, 0, 900};
  EXPECT_EQ(MathFn::SmoothDamp(Vec3(0, 0, 0), Vec3(0, 0, 1), fast, 0.2f, MathFn::kInfinity, 0.1f), Vec3(0, 0, 1));
  EXPECT_EQ(fast, Vec3());
}

TEST(MathFnTest, RoundingGoesHalfToEven) {
  struct Case {
    double in;
    int out;
  };
  // Ties go to the even neighbour: 2.5 gives 2 but 3.5 gives 4. Values beyond the int range stop
  // at its ends and NaN gives 0. For 0.49999997, adding 0.5 in float and rounding down would
  // wrongly give 1.
  const Case cases[] = {{2.5, 2},  {3.5, 4},        {-2.5, -2},      {0.5, 0},         {1.5, 2},
                        {-0.5, 0}, {-1.5, -2},      {2.4999, 2},     {2.5001, 3},      {-3.7, -4},
                        {7.0, 7},  {0.49999997, 0}, {1e10, INT_MAX}, {-1e10, INT_MIN}, {NAN, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(MathFn::RoundHalfEven(c.in), c.out) << c.in;
    EXPECT_EQ(MathFn::RoundToInt(static_cast<float>(c.in)), c.out) << c.in;
  }
}

TEST(MathFnTest, ScalarHelpers) {
  EXPECT_EQ(MathFn::Clamp(5.0f, 0.0f, 3.0f), 3.0f);
  EXPECT_EQ(MathFn::Clamp(-5, 0, 3), 0);
  EXPECT_EQ(MathFn::Clamp01(1.5f), 1.0f);
  EXPECT_EQ(MathFn::Clamp01(-0.5f), 0.0f);

  EXPECT_EQ(MathFn::Lerp(10, 20, 0.25f), 12.5f);
  // The factor 2 is cut to 1 here, while the unclamped form goes on to 10 + 2 * 10 = 30.
  EXPECT_EQ(MathFn::Lerp(10, 20, 2), 20.0f);
  EXPECT_EQ(MathFn::LerpUnclamped(10, 20, 2), 30.0f);
  EXPECT_EQ(MathFn::InverseLerp(10, 20, 12.5f), 0.25f);
  // Reversed ends work as well: (12.5 - 20) / (10 - 20) = 0.75.
  EXPECT_EQ(MathFn::InverseLerp(20, 10, 12.5f), 0.75f);
  EXPECT_EQ(MathFn::InverseLerp(10, 20, 30), 1.0f);
  // Equal ends would divide by zero, so the answer is fixed at 0.
  EXPECT_EQ(MathFn::InverseLerp(5, 5, 7), 0.0f);

  EXPECT_EQ(MathFn::MoveTowards(0, 10, 3), 3.0f);
  EXPECT_EQ(MathFn::MoveTowards(0, -10, 3), -3.0f);
  EXPECT_EQ(MathFn::MoveTowards(9, 10, 3), 10.0f);

  EXPECT_TRUE(MathFn::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(MathFn::Approximately(1.0f, 1.0001f));
  EXPECT_TRUE(MathFn::Approximately(0.0f, 0.0f));
  EXPECT_FALSE(MathFn::Approximately(0.0f, 1e-30f));
  // The tolerance grows with the values: a gap of 0.5 passes at a million, while 0.0001 fails at
  // 1.
  EXPECT_TRUE(MathFn::Approximately(1e6f, 1e6f + 0.5f));
}

TEST(MathFnTest, RepeatAndPingPong) {
  struct Case {
    float t, length, repeat, pingPong;
  };
  // Repeat has a period of length and PingPong one of twice that. For t 2.5 and length 2, Repeat
  // gives 2.5 - 2 = 0.5 and PingPong, on its way back, 4 - 2.5 = 1.5.
  const Case cases[] = {{0.5f, 2, 0.5f, 0.5f}, {2.5f, 2, 0.5f, 1.5f},  {3.5f, 2, 1.5f, 0.5f},
                        {4.5f, 2, 0.5f, 0.5f}, {-0.5f, 2, 1.5f, 0.5f}, {6, 3, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_NEAR(MathFn::Repeat(c.t, c.length), c.repeat, 1e-6f) << c.t;
    EXPECT_NEAR(MathFn::PingPong(c.t, c.length), c.pingPong, 1e-6f) << c.t;
  }
}

}  // namespace
}  // namespace eng
