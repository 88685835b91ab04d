#pragma once
// Stands in for the rewarded-video service until it is built: no video is
// ever ready, and a request fails at once.

#include <functional>

#include "engine/util/NotBuilt.h"
#include "core/RewardedAds.h"

namespace game {

class NotBuiltRewardedAds : public eng::NotBuilt, public RewardedAds {
 public:
  NotBuiltRewardedAds() : NotBuilt("rewarded ads") {}
  bool RewardedAdIsReady() override { return false; }
  void ShowRewardedAd(std::function<void()>, std::function<void()> failed) override {
    Say("a rewarded video");
    if (failed) failed();
  }
};

}  // namespace game
