#include "services/AdsHelper.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/util/SeamCatalog.h"

namespace game {
namespace {

[[maybe_unused]] const bool kRealAds = eng::SeamCatalog::AddReal<RewardedAds>("AdsHelper");
[[maybe_unused]] const bool kRealRoot = eng::SeamCatalog::AddReal<RootAds>("AdsHelper");

void Say(const std::string& line) { eng::Log::Info(AdsHelper::kLogPrefix + line); }

template <class Error>
std::string Failure(Error error, const std::string& message) {
  return std::string(ErrorName(error)) + " - " + message;
}

}  // namespace

AdsHelper::AdsHelper(std::unique_ptr<AdsSdk> sdk) : sdk_(std::move(sdk)) {}

void AdsHelper::Start() {
  if (started_) return;
  started_ = true;
  sdk_->Initialize(kGameId, false, *this);
}

void AdsHelper::ShowRewardedAd(std::function<void()> rewardedAction, std::function<void()> failedRewardedAction) {
  RewardedAction = std::move(rewardedAction);
  FailedRewardedAction = std::move(failedRewardedAction);
  // The video is used up: nothing is offered again until it has reloaded.
  rewardedAdIsReady_ = false;
  sdk_->Show(placementIdRewarded, *this);
}

void AdsHelper::OnInitializationComplete() {
  Say("Initialization complete");
  sdk_->Load(placementIdRewarded, *this);
  sdk_->Load(placementIdInterstitial, *this);
}

void AdsHelper::OnInitializationFailed(AdsInitializationError error, const std::string& message) {
  Say("Initialization failed: " + Failure(error, message));
}

void AdsHelper::OnAdLoaded(const std::string& placement) {
  Say("Ad loaded: " + placement);
  if (placement == placementIdRewarded) rewardedAdIsReady_ = true;
}

void AdsHelper::OnAdFailedToLoad(const std::string& placement, AdsLoadError error, const std::string& message) {
  Say("Ad failed to load: " + placement + " " + Failure(error, message));
  if (placement == placementIdRewarded) rewardedAdIsReady_ = false;
}

void AdsHelper::OnShowStart(const std::string& placement) { Say("Show start: " + placement); }

void AdsHelper::OnShowClick(const std::string& placement) { Say("Show click: " + placement); }

void AdsHelper::OnShowComplete(const std::string& placement, AdsShowCompletionState state) {
  Say("Show complete: " + placement + " " + std::string(StateName(state)));
  // A skipped video earns the reward too.
  if (placement == placementIdRewarded) Finish(state != AdsShowCompletionState::Unknown);
  sdk_->Load(placement, *this);
}

void AdsHelper::OnShowFailure(const std::string& placement, AdsShowError error, const std::string& message) {
  Say("Show failure: " + placement + " " + Failure(error, message));
  // The player is rewarded even when the video could not be shown; a plain
  // video is shown instead. A plain video that fails pays nothing more.
  if (placement != placementIdRewarded) return;
  sdk_->Show(placementIdInterstitial, *this);
  // Readiness was given up for this show: it comes back with the next load.
  sdk_->Load(placementIdRewarded, *this);
  Finish(true);
}

void AdsHelper::Finish(bool rewarded) {
  std::function<void()> reward = std::exchange(RewardedAction, {});
  std::function<void()> failed = std::exchange(FailedRewardedAction, {});
  if (rewarded && reward) reward();
  if (!rewarded && failed) failed();
}

}  // namespace game
