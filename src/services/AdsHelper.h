#pragma once
// The rewarded-ads helper: the thin layer between the screens that offer a
// video for a reward and the ads SDK. It initialises the SDK, keeps track of
// whether a rewarded video is ready, shows one and runs the caller's reward
// (or failure) callback with the outcome.

#include <functional>
#include <memory>
#include <string>

#include "core/RewardedAds.h"
#include "core/RootAds.h"
#include "services/AdsSdk.h"

#ifndef MARIGOLD_ADS_GAME_ID
#define MARIGOLD_ADS_GAME_ID "0000000"
#endif

namespace game {

class AdsHelper final : public RewardedAds, public RootAds, private AdsListener {
 public:
  // The ad network's number for this game. Only the iPhone builds, which
  // this program has none of, would use another one.
  static constexpr const char* kGameId = MARIGOLD_ADS_GAME_ID;
  static constexpr const char* kLogPrefix = "ADS - ";

  explicit AdsHelper(std::unique_ptr<AdsSdk> sdk);

  // Run when a rewarded video ends in an unknown state.
  std::function<void()> FailedRewardedAction;
  std::string placementIdInterstitial = "video";
  std::string placementIdRewarded = "rewardedVideo";
  // Run when the player has earned the reward.
  std::function<void()> RewardedAction;

  // Initialises the SDK, once.
  void Start() override;
  bool RewardedAdIsReady() override { return rewardedAdIsReady_; }
  // Replaces the callbacks of an earlier request and shows the rewarded video.
  void ShowRewardedAd(std::function<void()> rewardedAction, std::function<void()> failedRewardedAction) override;

 private:
  void OnInitializationComplete() override;
  void OnInitializationFailed(AdsInitializationError error, const std::string& message) override;
  void OnAdLoaded(const std::string& placement) override;
  void OnAdFailedToLoad(const std::string& placement, AdsLoadError error, const std::string& message) override;
  void OnShowStart(const std::string& placement) override;
  void OnShowClick(const std::string& placement) override;
  void OnShowComplete(const std::string& placement, AdsShowCompletionState state) override;
  void OnShowFailure(const std::string& placement, AdsShowError error, const std::string& message) override;

  // Runs one of the stored callbacks; a request pays out once, so both are
  // dropped first.
  void Finish(bool rewarded);

  std::unique_ptr<AdsSdk> sdk_;
  bool started_ = false;
  bool rewardedAdIsReady_ = false;
};

}  // namespace game
