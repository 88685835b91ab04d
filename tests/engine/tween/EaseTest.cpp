/*
 * Compares the easing functions with a table of reference values and checks their optional
 * parameters and name lookup. The table drives the main test, which samples each curve at its two
 * ends and three inner points. The other tests cover clamped time, overshoot, elastic period and
 * amplitude, and the spellings accepted for a name.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <string>

namespace eng {
namespace {

struct EaseCase {
  Ease ease;
  // Expected results at 25, 50 and 75 percent of the duration.
  float at25, at50, at75;
};

// Reference values of each curve (default overshoot and amplitude 1.70158,
// elastic period 0.3, in-out 0.45), worked out by hand from their formulas.
const EaseCase kCases[] = {
    {Ease::Linear, 0.25f, 0.5f, 0.75f},
    {Ease::InSine, 0.0761205f, 0.2928932f, 0.6173166f},
    {Ease::OutSine, 0.3826834f, 0.7071068f, 0.9238795f},
    {Ease::InOutSine, 0.1464466f, 0.5f, 0.8535534f},
    {Ease::InQuad, 0.0625f, 0.25f, 0.5625f},
    {Ease::OutQuad, 0.4375f, 0.75f, 0.9375f},
    {Ease::InOutQuad, 0.125f, 0.5f, 0.875f},
    {Ease::InCubic, 0.015625f, 0.125f, 0.421875f},
    {Ease::OutCubic, 0.578125f, 0.875f, 0.984375f},
    {Ease::InOutCubic, 0.0625f, 0.5f, 0.9375f},
    {Ease::InQuart, 0.00390625f, 0.0625f, 0.31640625f},
    {Ease::OutQuart, 0.68359375f, 0.9375f, 0.99609375f},
    {Ease::InOutQuart, 0.03125f, 0.5f, 0.96875f},
    {Ease::InQuint, 0.0009765625f, 0.03125f, 0.2373046875f},
    {Ease::OutQuint, 0.7626953125f, 0.96875f, 0.9990234375f},
    {Ease::InOutQuint, 0.015625f, 0.5f, 0.984375f},
    {Ease::InExpo, 0.0055243f, 0.03125f, 0.1767767f},
    {Ease::OutExpo, 0.8232233f, 0.96875f, 0.9944757f},
    {Ease::InOutExpo, 0.015625f, 0.5f, 0.984375f},
    {Ease::InCirc, 0.0317542f, 0.1339746f, 0.3385622f},
    {Ease::OutCirc, 0.6614378f, 0.8660254f, 0.9682458f},
    {Ease::InOutCirc, 0.0669873f, 0.5f, 0.9330127f},
    {Ease::InElastic, -0.0055243f, -0.0528837f, -0.1223789f},
    {Ease::OutElastic, 0.7008444f, 0.9783663f, 1.0055243f},
    {Ease::InOutElastic, 0.0257967f, 0.5f, 1.0018578f},
    {Ease::InBack, -0.0641366f, -0.0876975f, 0.1825903f},
    {Ease::OutBack, 0.8174097f, 1.0876975f, 1.0641366f},
    {Ease::InOutBack, -0.0996818f, 0.5f, 1.0996818f},
    {Ease::InBounce, 0.0273438f, 0.234375f, 0.5273438f},
    {Ease::OutBounce, 0.4726562f, 0.765625f, 0.9726562f},
    {Ease::InOutBounce, 0.1171875f, 0.5f, 0.8828125f},
};

TEST(EaseTest, EveryCurveMatchesItsFormula) {
  // A curve added to the enum without a row in the table fails here. It is an ASSERT because the
  // loop would otherwise pass while leaving that curve untested.
  ASSERT_EQ(std::size(kCases), static_cast<std::size_t>(kEaseCount));
  for (const EaseCase& c : kCases) {
    SCOPED_TRACE(std::string(EaseName(c.ease)));
    // The ends are compared exactly, since a finished tween has to land on its end value. The
    // inner points get a tolerance because the table holds rounded decimals.
    EXPECT_EQ(EvaluateEase(c.ease, 0.0f), 0.0f);
    EXPECT_NEAR(EvaluateEase(c.ease, 0.25f), c.at25, 2e-6f);
    EXPECT_NEAR(EvaluateEase(c.ease, 0.5f), c.at50, 2e-6f);
    EXPECT_NEAR(EvaluateEase(c.ease, 0.75f), c.at75, 2e-6f);
    EXPECT_EQ(EvaluateEase(c.ease, 1.0f), 1.0f);
  }
}

TEST(EaseTest, TimeOutsideTheTweenIsClamped) {
  EXPECT_EQ(EvaluateEase(Ease::OutBack, -0.5f), 0.0f);
  EXPECT_EQ(EvaluateEase(Ease::InElastic, 1.5f), 1.0f);
}

TEST(EaseTest, BackOvershootIsAParameter) {
  // The arguments after the time are the duration and the overshoot. In-back is t^2 x ((s + 1) t -
  // s), here 0.0625 x (4 x 0.25 - 3) = -0.125.
  EXPECT_NEAR(EvaluateEase(Ease::InBack, 0.25f, 1.0f, 3.0f), -0.125f, 1e-6f);
  // In-out scales the overshoot by 1.525: 0.5 x (0.5^2 x ((s + 1) 0.5 - s)) with s = 3.05.
  EXPECT_NEAR(EvaluateEase(Ease::InOutBack, 0.25f, 1.0f, 2.0f), 0.125f * (4.05f * 0.5f - 3.05f), 1e-6f);
}

// The second case, traced: 0.25 of 2 s is 0.5 s and s = 0.6 / 4 = 0.15, so the angle is (0.5 -
// 0.15) / 0.6 of a turn, or 210 degrees, with sine -0.5. The decay is 2^-2.5 = 0.1767767, which
// gives 1 - 0.0883883 = 0.9116117.
TEST(EaseTest, ElasticPeriodIsInSecondsAndAmplitudeBelowOneBecomesOne) {
  // The default period is a fraction of the duration, so the curve does not depend on it.
  EXPECT_NEAR(EvaluateEase(Ease::OutElastic, 0.25f, 4.0f), 0.7008444f, 2e-6f);
  // Period 0.6 s over 2 s is the normalised 0.3; amplitude 0.5 gives a = 1, s = p / 4.
  EXPECT_NEAR(EvaluateEase(Ease::OutElastic, 0.25f, 2.0f, 0.5f, 0.6f), 0.9116117f, 2e-6f);
  // Amplitude 2, period 0.5 s over 1 s: s = p / (2 pi) x asin(1/2).
  EXPECT_NEAR(EvaluateEase(Ease::OutElastic, 0.25f, 1.0f, 2.0f, 0.5f), 1.1767767f, 2e-6f);
}

TEST(EaseTest, NamesRoundTripAndAcceptCommonSpellings) {
  // The cast relies on the enumerators running from 0 to kEaseCount - 1 without gaps.
  for (int i = 0; i < kEaseCount; ++i) {
    const auto ease = static_cast<Ease>(i);
    EXPECT_EQ(EaseFromName(EaseName(ease)), ease);
  }
  EXPECT_EQ(EaseFromName("out-back"), Ease::OutBack);
  EXPECT_EQ(EaseFromName("in-out-sine"), Ease::InOutSine);
  EXPECT_EQ(EaseFromName("outElastic"), Ease::OutElastic);
  EXPECT_EQ(EaseFromName("OUT_BOUNCE"), Ease::OutBounce);
  // Starting with a known name is not enough; the whole string has to match.
  EXPECT_EQ(EaseFromName("outbackwards"), std::nullopt);
  EXPECT_EQ(EaseFromName(""), std::nullopt);
  EXPECT_EQ(EaseFromName("InOutSineInOutSineInOutSineInOutSine"), std::nullopt);
}

}  // namespace
}  // namespace eng
