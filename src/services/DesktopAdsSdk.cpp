/*
 * Answers every request with a failure, and does so before the call returns. A caller must
 * therefore have its own state, such as stored callbacks, in place before calling.
 */
#include "services/DesktopAdsSdk.h"

namespace game {
namespace {
constexpr const char* kNoAds = "this edition carries no ads";
}

void DesktopAdsSdk::Initialize(const std::string&, bool, AdsListener& listener) {
  listener.OnInitializationFailed(AdsInitializationError::NotSupported, kNoAds);
}

void DesktopAdsSdk::Load(const std::string& placement, AdsListener& listener) {
  listener.OnAdFailedToLoad(placement, AdsLoadError::Initialize, kNoAds);
}

void DesktopAdsSdk::Show(const std::string& placement, AdsListener& listener) {
  listener.OnShowFailure(placement, AdsShowError::NotInitialized, kNoAds);
}

}  // namespace game
