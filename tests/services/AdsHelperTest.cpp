// The rewarded-ads helper on an SDK the test answers for: what is loaded
// when, which callback each outcome runs, and that a request pays out once.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "services/AdsHelper.h"

namespace game {
namespace {

// Records what the helper asks; the test plays the SDK's answers.
class ScriptedSdk : public AdsSdk {
 public:
  // Nothing answers from inside this call: the listener is only stored, so a test decides when,
  // and whether, initialisation succeeds. It stays null until the helper has been started.
  void Initialize(const std::string& gameId, bool testMode, AdsListener& l) override {
    calls.push_back("init " + gameId + (testMode ? " test" : ""));
    listener = &l;
  }
  void Load(const std::string& placement, AdsListener&) override { calls.push_back("load " + placement); }
  void Show(const std::string& placement, AdsListener&) override { calls.push_back("show " + placement); }

  std::vector<std::string> calls;
  AdsListener* listener = nullptr;
};

class AdsHelperTest : public ::testing::Test {
 protected:
  // The helper takes ownership of the SDK, so the raw pointer has to be taken before the move. It
  // stays usable only as long as ads holds the SDK.
  AdsHelperTest() {
    auto owned = std::make_unique<ScriptedSdk>();
    sdk = owned.get();
    ads = std::make_unique<AdsHelper>(std::move(owned));
  }
  // Started, initialised and with both placements loaded.
  AdsListener& Ready() {
    // Start has to come first, because it is what hands the SDK its listener; dereferencing it
    // earlier would follow a null pointer.
    ads->Start();
    AdsListener& sdkSide = *sdk->listener;
    sdkSide.OnInitializationComplete();
    sdkSide.OnAdLoaded("rewardedVideo");
    sdkSide.OnAdLoaded("video");
    // Forgets the init and the two loads, so a test's expected calls begin with what its own
    // request causes.
    sdk->calls.clear();
    return sdkSide;
  }
  // Each callback leaves one entry, such as "reward a" or "failed a", so ran shows which one ran,
  // for which request and how often. The lambdas keep the tag as a pointer; the string literals
  // passed in outlive them.
  void Request(const char* tag) {
    ads->ShowRewardedAd([this, tag] { ran.push_back(std::string("reward ") + tag); },
                        [this, tag] { ran.push_back(std::string("failed ") + tag); });
  }

  // Declared before the helper, so it is already capturing when the helper is made and is
  // destroyed after it.
  eng::LogCapture log;
  ScriptedSdk* sdk = nullptr;
  std::unique_ptr<AdsHelper> ads;
  std::vector<std::string> ran;
};

using Calls = std::vector<std::string>;

TEST_F(AdsHelperTest, InitialisesOnceThenLoadsAndIsReadyOnlyForTheRewardedPlacement) {
  ads->Start();
  // The second start must add no call; the exact comparison below would show a second "init".
  ads->Start();
  EXPECT_EQ(sdk->calls, (Calls{"init " + std::string(AdsHelper::kGameId)})) << "test mode off, once";
  AdsListener& sdkSide = *sdk->listener;
  sdkSide.OnInitializationComplete();
  EXPECT_EQ(sdk->calls, (Calls{"init " + std::string(AdsHelper::kGameId), "load rewardedVideo", "load video"}));
  // The plain video loads first on purpose: it alone must not make a rewarded ad ready. The
  // failures further down come in the same order, so losing the plain video is seen to change
  // nothing.
  sdkSide.OnAdLoaded("video");
  EXPECT_FALSE(ads->RewardedAdIsReady());
  sdkSide.OnAdLoaded("rewardedVideo");
  EXPECT_TRUE(ads->RewardedAdIsReady());
  sdkSide.OnAdFailedToLoad("video", AdsLoadError::NoFill, "none");
  EXPECT_TRUE(ads->RewardedAdIsReady());
  sdkSide.OnAdFailedToLoad("rewardedVideo", AdsLoadError::NoFill, "none");
  EXPECT_FALSE(ads->RewardedAdIsReady());
  EXPECT_TRUE(log.Contains("ADS - Ad failed to load: rewardedVideo NoFill - none"));
}

TEST_F(AdsHelperTest, AFailedInitialisationIsLoggedAndNothingIsEverReady) {
  ads->Start();
  sdk->listener->OnInitializationFailed(AdsInitializationError::NotSupported, "no network");
  // The one call is the init itself. Loads are asked for only after a successful initialisation.
  EXPECT_EQ(sdk->calls.size(), 1u) << "nothing loaded";
  EXPECT_FALSE(ads->RewardedAdIsReady());
  EXPECT_TRUE(log.Contains("ADS - Initialization failed: NotSupported - no network"));
}

// ran is the complete list of callbacks expected, so an empty list means that neither may run.
struct CompletionCase {
  const char* what;
  const char* placement;
  AdsShowCompletionState state;
  std::vector<std::string> ran;
};

// WithParamInterface adds the parameter without a second testing::Test base, which the fixture
// already brings; TestWithParam would bring another.
class AdsCompletionTest : public AdsHelperTest, public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(AdsCompletionTest, RunsTheCallbackOfTheOutcomeAndLoadsThePlacementAgain) {
  const CompletionCase& c = GetParam();
  AdsListener& sdkSide = Ready();
  Request("a");
  EXPECT_EQ(sdk->calls, (Calls{"show rewardedVideo"}));
  EXPECT_FALSE(ads->RewardedAdIsReady()) << "used up until it has loaded again";
  sdkSide.OnShowStart(c.placement);
  sdkSide.OnShowComplete(c.placement, c.state);
  EXPECT_EQ(ran, c.ran);
  // The placement loaded again is the one that ended, so the PlainVideo case expects "load video"
  // here although the request showed rewardedVideo.
  EXPECT_EQ(sdk->calls.back(), std::string("load ") + c.placement);
  EXPECT_TRUE(log.Contains(std::string("ADS - Show complete: ") + c.placement));
  sdkSide.OnAdLoaded("rewardedVideo");
  EXPECT_TRUE(ads->RewardedAdIsReady());
}

// A skipped video pays like a completed one, and only Unknown runs the failure callback.
// PlainVideo completes the other placement while request "a" is still waiting, and that must run
// neither callback.
INSTANTIATE_TEST_SUITE_P(
    States, AdsCompletionTest,
    ::testing::Values(CompletionCase{"Skipped", "rewardedVideo", AdsShowCompletionState::Skipped, {"reward a"}},
                      CompletionCase{"Completed", "rewardedVideo", AdsShowCompletionState::Completed, {"reward a"}},
                      CompletionCase{"Unknown", "rewardedVideo", AdsShowCompletionState::Unknown, {"failed a"}},
                      CompletionCase{"PlainVideo", "video", AdsShowCompletionState::Completed, {}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(AdsHelperTest, AShowFailureRewardsAtOnceAndShowsThePlainVideoInstead) {
  AdsListener& sdkSide = Ready();
  Request("a");
  sdkSide.OnShowFailure("rewardedVideo", AdsShowError::VideoPlayerError, "broken");
  EXPECT_EQ(ran, (Calls{"reward a"}));
  // The order counts too: the replacement video is shown before the failed placement is loaded
  // again.
  EXPECT_EQ(sdk->calls, (Calls{"show rewardedVideo", "show video", "load rewardedVideo"}));
  EXPECT_TRUE(log.Contains("ADS - Show failure: rewardedVideo VideoPlayerError - broken"));
  // The plain video failing too pays nothing more.
  sdkSide.OnShowFailure("video", AdsShowError::NotReady, "not loaded");
  EXPECT_EQ(ran, (Calls{"reward a"}));
}

TEST_F(AdsHelperTest, ASecondRequestReplacesTheCallbacksAndARequestPaysOnce) {
  AdsListener& sdkSide = Ready();
  Request("first");
  // Made while the first request is still unanswered. The first one's callbacks are dropped
  // without running, so not even "failed first" may appear.
  Request("second");
  sdkSide.OnShowComplete("rewardedVideo", AdsShowCompletionState::Completed);
  EXPECT_EQ(ran, (Calls{"reward second"}));
  // With callbacks still stored, Unknown would add "failed second" and the show failure "reward
  // second". Neither appears, because the completion above used them up.
  sdkSide.OnShowComplete("rewardedVideo", AdsShowCompletionState::Unknown);
  sdkSide.OnShowFailure("rewardedVideo", AdsShowError::AlreadyShowing, "again");
  EXPECT_EQ(ran, (Calls{"reward second"})) << "nothing stored is run twice";
}

}  // namespace
}  // namespace game
