/*
 * Plays small configured levels and checks how points become score, stars, coins and bar widths.
 * Points travel as a bonus text and reach stats().Score only when it arrives, so the tests let
 * game time pass before they read a result. The level tests write their thresholds and round
 * before Open.
 */
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "play/LevelTest.h"
#include "play/ScoreBonusText.h"

namespace test {
namespace {

class Scoring : public LevelTest {
 protected:
  // Awards points as the table does and waits until they are credited.
  void Award(int points) {
    const int before = stats().Score;
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(game::ScoreBonusText::Spawn(points, {0, 0, 0}));
    ASSERT_GE(SecondsUntil([&] { return stats().Score == before + points; }, 2), 0) << points;
  }
  std::vector<std::string> StarSounds() {
    std::vector<std::string> out;
    // Five characters ending in "Star" leave one for the number, as in "1Star".
    for (const std::string& s : driver.sounds())
      if (s.size() == 5 && s.ends_with("Star")) out.push_back(s);
    return out;
  }
};

TEST_F(Scoring, TenPlaysInARowScore100To190AndTheEleventh200) {
  // Thresholds far above the 1650 points reached here keep stars out of this test.
  WriteThresholds(970, 100000, 200000, 300000);
  // The 13 is never played, so the table is not cleared.
  WriteRound(970, "", Row({2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
  Open(970);
  for (int number = 2; number <= 11; ++number) {
    PlayNumber(number);
    driver.Run(0.45);
  }
  driver.Run(1.5);
  // 100 + 110 + ... + 190 = 10 * (100 + 190) / 2 = 1450; the eleventh play's 200 then make 1650.
  EXPECT_EQ(stats().Score, 1450);
  EXPECT_EQ(stats().CardsCombo(), 10);
  PlayNumber(12);
  EXPECT_EQ(stats().Score, 1450) << "points are credited when the text arrives";
  driver.Run(1.2);
  EXPECT_EQ(stats().Score, 1450);
  driver.Run(0.3);
  EXPECT_EQ(stats().Score, 1650);
  driver.Run(1);
  EXPECT_EQ(driver.Probe("hud.score"), "1650") << "the rolling score settles on the credited score";
}

TEST_F(Scoring, AScoreEqualToAThresholdEarnsNoStarOnePointMoreDoes) {
  WriteThresholds(971, 1000, 2000, 3000);
  WriteRound(971, "", Row({5, 9}));
  Open(971);
  Award(1000);
  driver.Run(0.5);
  EXPECT_EQ(stats().TotalStars, 0);
  EXPECT_EQ(driver.Probe("stats.stars"), "0");
  Award(1);
  driver.RunFrames(1);
  EXPECT_EQ(stats().TotalStars, 1);
  EXPECT_TRUE(driver.Logged("1 Stars"));
  EXPECT_EQ(StarSounds(), std::vector<std::string>{"1Star"});
}

TEST_F(Scoring, TwoThresholdsInOneAwardEarnTwoStarsInOneFrame) {
  WriteThresholds(972, 1000, 2000, 3000);
  WriteRound(972, "", Row({5, 9}));
  Open(972);
  // 2500 passes 1000 and 2000 but not 3000, so the third star stays off.
  ASSERT_TRUE(game::ScoreBonusText::Spawn(2500, {0, 0, 0}));
  // The wait ends at the first frame with any star, so a count of 2 right after it shows that both
  // came together.
  ASSERT_GE(SecondsUntil([&] { return stats().TotalStars > 0; }, 2), 0);
  EXPECT_EQ(stats().TotalStars, 2) << "both stars in the same frame";
  EXPECT_EQ(StarSounds(), (std::vector<std::string>{"1Star", "2Star"}));
  EXPECT_TRUE(game::ScoreCombo::instance->Star1On);
  EXPECT_TRUE(game::ScoreCombo::instance->Star2On);
  EXPECT_FALSE(game::ScoreCombo::instance->Star3On);
  // The big stars pay when they shrink back, half a second on: five coins each.
  EXPECT_EQ(game::CoinBonus::TotalCoinBonus, 0);
  driver.Run(0.55);
  EXPECT_EQ(driver.Probe("coins.flying"), "10");
  driver.Run(3);
  EXPECT_EQ(game::CoinBonus::TotalCoinBonus, 0);
  // One sound for each coin: two stars of five coins.
  EXPECT_EQ(std::count(driver.sounds().begin(), driver.sounds().end(), "sfx-coins"), 10);
  EXPECT_EQ(game::ScoreCombo::instance->Star1->sprite(), "skull_star.enable");
  EXPECT_EQ(game::ScoreCombo::instance->Star3->sprite(), "skull_star.disable");
}

TEST_F(Scoring, TheScoreBarFillsInThreeSegments) {
  struct Case {
    float score, width;
  };
  // The first threshold lies at 44.8 and the next two 51.2 further on each, with a straight line
  // between: 1500 gives 44.8 + 51.2 / 2 = 70.4. The width stops at 160.
  const Case cases[] = {{0, 0},     {500, 22.4f},   {1000, 44.8f}, {1500, 70.4f},
                        {2000, 96}, {3000, 147.2f}, {3250, 160},   {9000, 160}};
  for (const Case& c : cases)
    EXPECT_NEAR(game::ScoreCombo::ScoreBarWidth(c.score, 1000, 2000, 3000), c.width, 1e-3) << c.score;
  // Thresholds from a damaged configuration at the ends of the int range.
  constexpr int kLow = std::numeric_limits<int>::min(), kHigh = std::numeric_limits<int>::max();
  // The span between these thresholds does not fit in an int, so subtracting them as ints would
  // overflow. A score equal to the second threshold gives 96; in the next check 100 lies about
  // halfway to the third, so 96 + 25.6 = 121.6.
  EXPECT_NEAR(game::ScoreCombo::ScoreBarWidth(0, kLow, 0, kHigh), 96, 1e-3);
  EXPECT_NEAR(game::ScoreCombo::ScoreBarWidth(100, kLow, kLow, kHigh), 121.6f, 1e-3);

  WriteThresholds(973, 1000, 2000, 3000);
  WriteRound(973, "", Row({5, 9}));
  Open(973);
  eng::RectTransform* fill = game::ScoreCombo::instance->ScoreFill.get();
  for (const Case& c : {Case{1500, 70.4f}, Case{3000, 147.2f}, Case{3250, 160}}) {
    // Setting the score directly skips the bonus text; the 3 s after it let the fill settle at its
    // new width.
    stats().Score = static_cast<int>(c.score);
    driver.Run(3);
    EXPECT_NEAR(fill->sizeDelta().x, c.width, 0.05) << c.score;
    EXPECT_EQ(fill->sizeDelta().y, 34);
  }
}

TEST_F(Scoring, TheComboBarFollowsTheComboAndMarksTheBest) {
  WriteThresholds(974, 100000, 200000, 300000);
  WriteRound(974, "", Row({2, 3, 4, 9}));
  Open(974);
  game::ScoreCombo& hud = *game::ScoreCombo::instance;
  EXPECT_FALSE(hud.ComboMax->gameObject().activeSelf());
  for (int number = 2; number <= 4; ++number) {
    PlayNumber(number);
    driver.Run(0.45);
  }
  driver.RunFrames(1);
  // Each play in the combo adds 205 / 25 = 8.2 units, so three plays give 24.6.
  EXPECT_NEAR(hud.ComboFill->sizeDelta().x, 3 * 205.0f / 25, 1e-3);
  EXPECT_EQ(hud.ComboFillAdd->sizeDelta(), hud.ComboFill->sizeDelta());
  // Turning the stock ends the combo: the fill drops to 0 and the marker appears at the best
  // combo's end, 24.6 - 5 = 19.6 units from the fill's position.
  ASSERT_TRUE(driver.Click("stock"));
  driver.Run(0.5);
  EXPECT_EQ(hud.ComboFill->sizeDelta().x, 0);
  EXPECT_TRUE(hud.ComboMax->gameObject().activeSelf());
  EXPECT_NEAR(hud.ComboMax->anchoredPosition().x, hud.ComboFill->anchoredPosition().x + 3 * 205.0f / 25 - 5, 1e-3);
}

TEST_F(Scoring, ThresholdsShowWhileThePointerIsOverTheScoreBar) {
  WriteThresholds(975, 1000, 2000, 3000);
  WriteRound(975, "", Row({5, 9}));
  Open(975);
  game::ScoreCombo& hud = *game::ScoreCombo::instance;
  EXPECT_FALSE(hud.ScoreLabel1Star->gameObject().activeSelf());
  ASSERT_TRUE(driver.Hover("ScoreBar"));
  driver.Run(0.6);
  EXPECT_TRUE(hud.ScoreLabel2Star->gameObject().activeSelf());
  EXPECT_EQ(hud.ScoreLabel2Star->text(), "2000");
  EXPECT_NEAR(hud.ScoreLabel2Star->color().a, 1, 1e-3);
  // The score label has faded out by the time the threshold labels are fully visible.
  EXPECT_NEAR(hud.ScoreLabel->color().a, 0, 1e-3);
}

}  // namespace
}  // namespace test
