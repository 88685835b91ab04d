#pragma once
// The rewarded-ads helper as the root runs it: started once, when the game
// has started, so that its SDK begins to load videos.

namespace game {

class RootAds {
 public:
  virtual ~RootAds() = default;
  virtual void Start() = 0;
};

}  // namespace game
