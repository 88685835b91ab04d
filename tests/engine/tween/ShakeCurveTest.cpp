/*
 * Checks the step tables that ShakeCurve builds for shakes and punches, and the offsets it gives
 * between steps. A test calls BuildShake or BuildPunch first, then reads StepEnds and Offsets or
 * passes a time to Evaluate. Shakes take their random numbers from ScriptedRandom, so angles and
 * turns can be worked out by hand, and the expected offsets depend on the order in which
 * BuildShake draws. Punches need no random source.
 */
#include "engine/tween/ShakeCurve.h"

#include <gtest/gtest.h>

#include "support/VecExpect.h"

#include <cmath>
#include <deque>
#include <utility>
#include <vector>

namespace eng {
namespace {

// Hands out scripted numbers and records the ranges asked for.
struct ScriptedRandom {
  std::deque<float> values;
  std::vector<std::pair<float, float>> calls;
  // The returned function keeps a pointer to this object, so the object must stay alive and in
  // place while a curve draws from it.
  RandomRange Source() {
    return [this](float lo, float hi) {
      calls.emplace_back(lo, hi);
      // An empty script yields the lower bound, so tests that look only at step times need no
      // values. The call is recorded either way.
      float v = values.empty() ? lo : values.front();
      if (!values.empty()) values.pop_front();
      return v;
    };
  }
};

void ExpectVec(Vec3 actual, Vec3 expected, float tolerance = 1e-5f) {
  test::ExpectNearVec(actual, expected, tolerance);
}

TEST(ShakeCurveTest, StepCountIsVibratoTimesDurationAtLeastTwo) {
  struct Case {
    float duration;
    int vibrato;
    int steps;
  };
  // The products 0.1 x 10 = 1, 0.05 x 10 = 0.5 and a zero duration all fall below the minimum and
  // give 2. The last of those steps is the return to zero, so a shorter curve would have no
  // movement.
  const Case cases[] = {{0.3f, 30, 9}, {0.5f, 40, 20}, {1.0f, 30, 30}, {0.3f, 10, 3},
                        {0.1f, 10, 2}, {0.05f, 10, 2}, {0.5f, 1, 2},   {0.0f, 10, 2}};
  for (const Case& c : cases) EXPECT_EQ(ShakeCurve::StepCount(c.duration, c.vibrato), c.steps) << c.duration;
}

TEST(ShakeCurveTest, FadingStepsGrowLongerAndAddUpToTheDuration) {
  ScriptedRandom random;
  ShakeCurve fading;
  fading.BuildShake(1.0f, {1, 1, 1}, false, 4, 90, true, random.Source());
  // Step i lasts in proportion to i + 1: with four steps the shares are 1, 2, 3 and 4 tenths of
  // the duration, and the ends are their running sums.
  const std::vector<float> fadingEnds = {0.1f, 0.3f, 0.6f, 1.0f};
  ASSERT_EQ(fading.StepEnds().size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(fading.StepEnds()[i], fadingEnds[i], 1e-6f);

  ShakeCurve even;
  even.BuildShake(2.0f, {1, 1, 1}, false, 2, 90, false, random.Source());
  const std::vector<float> evenEnds = {0.5f, 1.0f, 1.5f, 2.0f};
  ASSERT_EQ(even.StepEnds().size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(even.StepEnds()[i], evenEnds[i], 1e-6f);
  // Compared exactly, unlike the other ends: rounding in the running sum must not leave the last
  // step short of the duration or past it.
  EXPECT_EQ(even.StepEnds().back(), 2.0f);
}

TEST(ShakeCurveTest, OffsetsFollowAnglesTurnsAndFadingMagnitude) {
  ScriptedRandom random;
  // angle 0, turn 0; angle -180 + 0, turn 90; angle -180 - 180 + 90, turn 0.
  random.values = {0, 0, 0, 90, 90, 0};
  ShakeCurve shake;
  shake.BuildShake(1.0f, {2, 2, 2}, false, 4, 90, true, random.Source());
  ASSERT_EQ(shake.Steps(), 4);
  ExpectVec(shake.Offsets()[0], {2, 0, 0});     // m = 2
  ExpectVec(shake.Offsets()[1], {0, 0, 1.5f});  // (-1.5, 0, 0) turned 90 degrees about y
  ExpectVec(shake.Offsets()[2], {0, 1, 0});     // m = 1 at -270 degrees
  ExpectVec(shake.Offsets()[3], {0, 0, 0});     // ends where it began
  // One start angle from the full circle, then a turn for step 1, then an angle change and a turn
  // for steps 2 and 3. The last step is fixed at zero and draws nothing, hence 2 x 3 = 6 calls.
  const std::vector<std::pair<float, float>> expectedCalls = {{0, 360},  {-90, 90}, {-90, 90},
                                                              {-90, 90}, {-90, 90}, {-90, 90}};
  EXPECT_EQ(random.calls, expectedCalls);
}

TEST(ShakeCurveTest, WithoutFadeEveryOffsetHasTheFullStrength) {
  ScriptedRandom random;
  random.values = {10, 20, 30, 40, 50, 60, 70, 80};
  ShakeCurve shake;
  shake.BuildShake(1.0f, {3, 3, 3}, false, 5, 90, false, random.Source());
  ASSERT_EQ(shake.Steps(), 5);
  // Turning a vector keeps its length, so 3 must come out whatever the script holds. The final
  // offset is left out because it is zero.
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(shake.Offsets()[i].Length(), 3.0f, 1e-5f) << i;
  EXPECT_EQ(shake.Offsets()[4], Vec3{});
}

TEST(ShakeCurveTest, VectorStrengthClampsEachAxisAndRescales) {
  ScriptedRandom random;
  random.values = {30, 25};
  ShakeCurve shake;
  const Vec3 strength{0.05f, 0.05f, 0};
  shake.BuildShake(1.0f, strength, true, 2, 90, true, random.Source());
  const Vec3 first = shake.Offsets()[0];
  // The magnitude is the length of the strength vector, about 0.0707, and not one of its axes.
  // Clamping shortens the offset, and rescaling brings it back to this length.
  EXPECT_NEAR(first.Length(), strength.Length(), 1e-6f);
  EXPECT_EQ(first.z, 0.0f);
  // x is clamped to 0.05 before rescaling, y = m sin 30 keeps its share.
  const float m = strength.Length();
  const float y = m * 0.5f;
  // Rescaling multiplies x and y by the same factor, so their ratio still shows the clamped
  // values: 0.05 / 0.0354, about 1.414.
  EXPECT_NEAR(first.x / first.y, 0.05f / y, 1e-4f);
}

TEST(ShakeCurveTest, RotationShakeAboutZStaysOnZ) {
  ScriptedRandom random;
  random.values = {0, 30, 40, -20, 0, 0, 75, 10};
  ShakeCurve shake;
  shake.BuildShake(1.0f, {0, 0, 15}, true, 5, 90, true, random.Source());
  ASSERT_EQ(shake.Steps(), 5);
  // Angle 0 turned 30 degrees about y: (15 cos 30, 0, -15 sin 30), clamped to z and rescaled.
  ExpectVec(shake.Offsets()[0], {0, 0, -15});
  for (int i = 0; i < 4; ++i) {
    const Vec3 o = shake.Offsets()[i];
    EXPECT_EQ(o.x, 0.0f);
    EXPECT_EQ(o.y, 0.0f);
    // The magnitude drops by 15 / 5 = 3 a step, giving 15, 12, 9 and 6. The sign depends on the
    // drawn turn, so only the size is compared.
    EXPECT_NEAR(std::fabs(o.z), 15.0f - 3.0f * i, 1e-4f) << i;
  }
}

TEST(ShakeCurveTest, PunchAlternatesAndShrinks) {
  ShakeCurve punch;
  punch.BuildPunch(1.0f, {0, 10, 0}, 5, 0.5f);
  ASSERT_EQ(punch.Steps(), 5);
  // m = 10, 8, 6, 4: P; -P clamped to 8 x 0.5; P clamped to 6; -P clamped to 4 x 0.5; 0.
  ExpectVec(punch.Offsets()[0], {0, 10, 0});
  ExpectVec(punch.Offsets()[1], {0, -4, 0});
  ExpectVec(punch.Offsets()[2], {0, 6, 0});
  ExpectVec(punch.Offsets()[3], {0, -2, 0});
  ExpectVec(punch.Offsets()[4], {0, 0, 0});
  // Punch steps grow as fading shake steps do: five steps share the duration as 1 + 2 + 3 + 4 + 5
  // = 15 parts, and the first gets one of them.
  EXPECT_NEAR(punch.StepEnds()[0], 1.0f / 15.0f, 1e-6f);
  EXPECT_EQ(punch.StepEnds()[4], 1.0f);
}

TEST(ShakeCurveTest, PunchWithoutElasticityOnlyGoesOneWay) {
  ShakeCurve punch;
  punch.BuildPunch(0.5f, {1.2f, 1.2f, 1.2f}, 1, 0.0f);
  // 0.5 x 1 is below the minimum, so there are two steps: the full punch and the return to zero.
  // No backward step is left for the elasticity to scale.
  ASSERT_EQ(punch.Steps(), 2);
  ExpectVec(punch.Offsets()[0], {1.2f, 1.2f, 1.2f});
  ExpectVec(punch.Offsets()[1], {0, 0, 0});
}

TEST(ShakeCurveTest, ShakeStepsAreLinearAndPunchStepsOutQuad) {
  ScriptedRandom random;
  // The source ignores the range asked for, so it can return 180 although the randomness is 0.
  // That cancels the half turn between steps and makes the first two offsets equal.
  random.values = {0, 0, 180, 0};
  ShakeCurve shake;
  shake.BuildShake(1.0f, {4, 4, 4}, false, 3, 0, false, random.Source());
  // Offsets (4, 0, 0), (4, 0, 0) (angle 0 - 180 + 180), 0; steps end at 1/3, 2/3, 1.
  ExpectVec(shake.Evaluate(1.0f / 6.0f), {2, 0, 0});
  ExpectVec(shake.Evaluate(5.0f / 6.0f), {2, 0, 0});
  ExpectVec(shake.Evaluate(1.0f), {0, 0, 0});

  ShakeCurve punch;
  punch.BuildPunch(1.0f, {0, 10, 0}, 5, 0.5f);
  const float firstEnd = punch.StepEnds()[0];
  ExpectVec(punch.Evaluate(firstEnd * 0.5f), {0, 7.5f, 0});  // out-quad of 0.5 is 0.75
  const float secondEnd = punch.StepEnds()[1];
  // A step eases from the previous offset, not from zero: from 10 to -4 is a change of -14, so
  // halfway in time gives 10 - 10.5 = -0.5.
  ExpectVec(punch.Evaluate((firstEnd + secondEnd) * 0.5f), {0, 10 - 14 * 0.75f, 0});
}

}  // namespace
}  // namespace eng
