#pragma once
// What the reward frame and the booster shop need from the rewarded-video service: whether a
// video is ready, and playing one that runs `rewarded` once it was watched to
// the end (`failed` otherwise).

#include <functional>

namespace game {

class RewardedAds {
 public:
  virtual ~RewardedAds() = default;
  virtual bool RewardedAdIsReady() = 0;
  virtual void ShowRewardedAd(std::function<void()> rewarded, std::function<void()> failed) = 0;
};

}  // namespace game
