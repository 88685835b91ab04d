// The map's reward frame on an edition with rewarded videos: when the
// button shows, what a watched video gives, and closing without watching.

#include <gtest/gtest.h>

#include <functional>

#include "core/RewardedAds.h"
#include "map/MapFixture.h"
#include "map/frameReward.h"

namespace game::test {
namespace {

// Stands in for the video service. Showing an ad calls the reward callback before returning, so
// tests need no waiting for a video, and the second callback is not used. `shown` counts the
// requests.
class FakeAds : public RewardedAds {
 public:
  bool ready = true;
  int shown = 0;
  bool RewardedAdIsReady() override { return ready; }
  void ShowRewardedAd(std::function<void()> rewarded, std::function<void()>) override {
    ++shown;
    rewarded();
  }
};

class RewardTest : public MapFixture {
 protected:
  // The ads and the edition are set after the base set-up but before OpenAt opens the map, since
  // the button's visibility is already settled when the map has opened.
  void SetUp() override {
    MapFixture::SetUp();
    driver.services().map.ads = &ads;
    driver.services().root.config.Publisher = Publisher::AndroidStoreFree;
  }
  // `boosters` may be left empty and is tested before the call. Gold starts at 40 rather than 0,
  // so a reward that replaced the balance instead of adding to it would be noticed.
  void OpenAt(int level, std::function<void(PlayerBoosters&)> boosters = {}) {
    OpenMap([&](PlayerSaveData& p) {
      ReachLevel(p, level);
      p.Gold = 40;
      if (boosters) boosters(p.Boosters);
    });
    RunPastOpening();
  }
  frameReward& frame() { return *map().frameReward; }
  bool ButtonShown() { return map().btReward->gameObject().activeSelf(); }

  FakeAds ads;
};

TEST_F(RewardTest, WithoutAnUnlockedBoosterTheRewardIsGoldOnly) {
  OpenAt(3);
  ASSERT_TRUE(ButtonShown());
  map().ShowRewards();
  driver.Run(0.6);
  EXPECT_FALSE(frame().Reward2->gameObject().activeSelf());
  frame().WatchNow();
  // The fake grants the reward inside WatchNow, so the button must be gone without a frame being
  // run.
  EXPECT_FALSE(ButtonShown());
  driver.Run(2);
  EXPECT_TRUE(frame().PosReward->gameObject().activeSelf());
  EXPECT_FALSE(frame().PreReward->gameObject().activeSelf());
  frame().CollectRewards();
  // The gold is in the profile as soon as CollectRewards returns; the time run below is for the
  // frame to close.
  EXPECT_EQ(profile().Gold, 40 + frameReward::kGold);
  EXPECT_EQ(profile().Boosters.TotalUnlocked(), 0);
  driver.Run(frameReward::kCollectSeconds + 1.2);
  EXPECT_FALSE(frame().gameObject().activeSelf());
}

TEST_F(RewardTest, WithJokerAndSwordUnlockedTheBoosterIsEitherAboutHalfTheTime) {
  OpenAt(3, [](PlayerBoosters& b) {
    b.JokerUnlocked = true;
    b.SwordUnlocked = true;
  });
  map().ShowRewards();
  int jokers = 0, swords = 0;
  for (int i = 0; i < 400; ++i) {
    // Hiding and showing the frame makes it choose its booster again, which gives 400 draws
    // without watching a video.
    frame().gameObject().SetActive(false);
    frame().gameObject().SetActive(true);
    jokers += frame().BoosterType == BoosterType::Joker;
    swords += frame().BoosterType == BoosterType::Sword;
  }
  // A draw adds to at most one of the counters, so a sum of 400 means no other booster type turned
  // up.
  EXPECT_EQ(jokers + swords, 400);
  // For 400 even draws the mean is 200 and the standard deviation is sqrt(400 * 0.5 * 0.5) = 10,
  // so a margin of 40 is four deviations and chance failures are very rare.
  EXPECT_NEAR(jokers, 200, 40);
  EXPECT_TRUE(frame().Reward2->gameObject().activeSelf());

  const BoosterType offered = frame().BoosterType;
  EXPECT_EQ(frame().RewardBooster->sprite(), offered == BoosterType::Joker ? "Joker_mini" : "Sword_mini");
  frame().WatchNow();
  driver.Run(2);
  frame().CollectRewards();
  // The sum shows that one unit was given in total, and the next check that it went to the type
  // last offered.
  EXPECT_EQ(profile().Boosters.Joker + profile().Boosters.Sword, 1);
  EXPECT_EQ(offered == BoosterType::Joker ? profile().Boosters.Joker : profile().Boosters.Sword, 1);
  EXPECT_EQ(profile().Gold, 40 + frameReward::kGold);
}

// Leaving the frame must not count as watching: gold stays 40, no ad is requested and the offer
// remains for later.
TEST_F(RewardTest, ClosingWithoutWatchingGivesNothingAndKeepsTheButton) {
  OpenAt(3);
  map().ShowRewards();
  driver.Run(0.6);
  frame().Close();
  driver.Run(1.2);
  EXPECT_FALSE(frame().gameObject().activeSelf());
  EXPECT_EQ(profile().Gold, 40);
  EXPECT_TRUE(ButtonShown());
  EXPECT_EQ(ads.shown, 0);
}

struct ButtonCase {
  Publisher edition;
  int level;
  bool ready;
  bool shown;
};

class RewardButtonTest : public MapFixture, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(RewardButtonTest, TheButtonShowsOnAdEditionsPastLevel1WithAVideoReady) {
  const ButtonCase c = GetParam();
  FakeAds ads;
  ads.ready = c.ready;
  driver.services().map.ads = &ads;
  driver.services().root.config.Publisher = c.edition;
  OpenMap([&](PlayerSaveData& p) { ReachLevel(p, c.level); });
  EXPECT_EQ(map().btReward->gameObject().activeSelf(), c.shown);
}

// The first row meets all three conditions. The others break one apiece: level 1, no video ready,
// and an edition without ads.
INSTANTIATE_TEST_SUITE_P(Editions, RewardButtonTest,
                         ::testing::Values(ButtonCase{Publisher::AndroidStoreFree, 2, true, true},
                                           ButtonCase{Publisher::AndroidStoreFree, 1, true, false},
                                           ButtonCase{Publisher::AndroidStoreFree, 4, false, false},
                                           ButtonCase{Publisher::Default, 4, true, false}));

}  // namespace
}  // namespace game::test
