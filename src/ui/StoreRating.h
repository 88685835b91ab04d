#pragma once
// Rating the game in the store it came from.

namespace game {

class StoreRating {
 public:
  virtual ~StoreRating() = default;
  virtual void RateNow() = 0;
};

}  // namespace game
