// Rewarded videos as the program runs them: the desktop edition's SDK that
// never initialises, and the simulated SDK of --ads-sim with its
// placeholder screen, on the virtual clock, started by the root.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/Main.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "scenes/RootScene.h"
#include "services/AdsSimulatorScreen.h"
#include "services/SimulatedAdsSdk.h"
#include "support/TestDriver.h"

namespace game {
namespace {

// An empty outcome leaves the simulator off, which gives the desktop edition's SDK; a value turns
// it on and fixes how its videos end.
app::Options WithAds(std::optional<AdOutcome> outcome) {
  app::Options options;
  options.adsSim = outcome;
  return options;
}

// A run of the game whose root has started, left on an empty scene.
class AdsRun {
 public:
  // The root's folders and language are set before its scene loads, so that it starts with the
  // test's values. One frame lets it start before the empty scene takes its place, and a second
  // frame settles that scene. The SDK has therefore had only two frames when a test begins.
  explicit AdsRun(std::optional<AdOutcome> outcome) : driver(WithAds(outcome)) {
    RootSetup& root = driver.services().root;
    root.saveFolder = driver.dataDir() / "save";
    root.shareFolder = MARIGOLD_SHIPPED_DATA;
    root.systemLanguage = [] { return std::string("English"); };
    driver.Load(kRootSceneName);
    driver.RunFrames(1);
    driver.engine().scenes().Register("adstest", [](eng::Scene&) {});
    driver.engine().scenes().LoadScene("adstest");
    driver.RunFrames(1);
  }
  AdsHelper& ads() { return *driver.services().ads; }
  void Request() {
    ads().ShowRewardedAd([this] { ran.push_back("reward"); }, [this] { ran.push_back("failed"); });
  }
  // The screen may not exist, as in the desktop edition, so the pointer is tested before it is
  // asked.
  bool Playing() { return AdsSimulatorScreen::instance && AdsSimulatorScreen::instance->Playing(); }

  ::test::TestDriver driver;
  std::vector<std::string> ran;
};

// A frame past the SDK's load time.
constexpr double kLoaded = SimulatedAdsSdk::kLoadSeconds + 0.05;

TEST(DesktopAds, TheDesktopEditionNeverHasAVideoReady) {
  AdsRun run(std::nullopt);
  run.driver.Run(10);
  EXPECT_FALSE(run.ads().RewardedAdIsReady());
  EXPECT_TRUE(run.driver.Logged("ADS - Initialization failed: NotSupported"));
  EXPECT_EQ(AdsSimulatorScreen::instance, nullptr) << "no placeholder screen is ever made";
}

// One way for a video to end: the outcome told to the simulator, the time on screen and the single
// callback expected.
struct OutcomeCase {
  const char* what;
  AdOutcome outcome;
  // How long the placeholder shows; 0: it never shows.
  double shows;
  const char* ran;
};

class SimulatedAdsTest : public ::testing::TestWithParam<OutcomeCase> {};

TEST_P(SimulatedAdsTest, TheOutcomeRunsItsCallbackWhenTheVideoEndsAndTheVideoLoadsAgain) {
  const OutcomeCase& c = GetParam();
  AdsRun run(c.outcome);
  // Only the constructor's two frames have passed, which is less than the load time.
  EXPECT_FALSE(run.ads().RewardedAdIsReady()) << "not before the SDK has loaded";
  run.driver.Run(kLoaded);
  ASSERT_TRUE(run.ads().RewardedAdIsReady());

  run.Request();
  EXPECT_FALSE(run.ads().RewardedAdIsReady());
  run.driver.RunFrames(1);
  // With Fail, shows is 0 and this block is passed over: the single frame above must already have
  // run the callback.
  if (c.shows > 0) {
    EXPECT_TRUE(run.Playing());
    // The placeholder must not be reported as one of the game's own dialogs.
    EXPECT_EQ(run.driver.Probe("dialog"), "");
    auto* title = run.driver.Find("AdsSimulator/Screen/labelTitle")->GetComponent<eng::Text>();
    EXPECT_EQ(title->text(), "Advertisement");
    // Brackets the end of the video: this run stops about 0.1 s short of it, and the 0.15 s
    // further down goes about 0.05 s past it. The callback therefore has to come in between,
    // neither early nor late.
    run.driver.Run(c.shows - 0.1);
    EXPECT_TRUE(run.ran.empty()) << "nothing before the video ends";
    EXPECT_TRUE(run.Playing());
    run.driver.Run(0.15);
  }
  EXPECT_FALSE(run.Playing());
  EXPECT_EQ(run.ran, (std::vector<std::string>{c.ran}));

  // The new load has only just been asked for, so the helper is not ready until the load time has
  // passed once more.
  EXPECT_FALSE(run.ads().RewardedAdIsReady());
  run.driver.Run(kLoaded);
  EXPECT_TRUE(run.ads().RewardedAdIsReady()) << "loaded again for the next time";
  // The reload must not run a stored callback a second time.
  EXPECT_EQ(run.ran.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, SimulatedAdsTest,
    ::testing::Values(OutcomeCase{"Skip", AdOutcome::Skip, SimulatedAdsSdk::kSkipSeconds, "reward"},
                      OutcomeCase{"Complete", AdOutcome::Complete, SimulatedAdsSdk::kVideoSeconds, "reward"},
                      OutcomeCase{"Unknown", AdOutcome::Unknown, SimulatedAdsSdk::kVideoSeconds, "failed"},
                      OutcomeCase{"Fail", AdOutcome::Fail, 0, "reward"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(SimulatedAds, AVideoAskedForBeforeItHasLoadedFailsAndStillRewards) {
  AdsRun run(AdOutcome::Complete);
  // Asked after two frames, before the load is done, so the SDK answers NotReady. The Complete
  // outcome plays no part, and the reward comes from the helper's rule that a failed show still
  // pays.
  run.Request();
  run.driver.RunFrames(1);
  EXPECT_FALSE(run.Playing());
  EXPECT_EQ(run.ran, (std::vector<std::string>{"reward"}));
  EXPECT_TRUE(run.driver.Logged("ADS - Show failure: rewardedVideo NotReady"));
}

TEST(SimulatedAds, ThePlaceholderCountsDownOverEveryScene) {
  AdsRun run(AdOutcome::Complete);
  run.driver.Run(kLoaded);
  run.Request();
  run.driver.RunFrames(1);
  // The label is looked up once and read again after the scene change, which works only because
  // the placeholder outlives the scene. The ASSERT on Playing stops the test before the pointer is
  // used if it did not.
  auto* countdown = run.driver.Find("AdsSimulator/Screen/labelCountdown")->GetComponent<eng::Text>();
  EXPECT_EQ(countdown->text(), "The video ends in 3 s.");
  run.driver.engine().scenes().LoadScene("adstest");
  // A little over one second, so that the label has dropped by exactly one, from 3 to 2, despite
  // frame rounding.
  run.driver.Run(1.05);
  ASSERT_TRUE(run.Playing()) << "a scene change leaves it";
  EXPECT_EQ(countdown->text(), "The video ends in 2 s.");
}

}  // namespace
}  // namespace game
