#pragma once
// The dust a rising tombstone throws up: a ring of puff pictures that fly
// out from the tombstone's foot, grow and fade. Drawn on the map's canvas,
// which the engine's world particles do not reach.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Image;
}

namespace game {

class DustBurst : public eng::Component {
 public:
  static constexpr float kSeconds = 1.6f;
  static constexpr float kSpread = 90;
  static constexpr float kRise = 30;
  static constexpr float kGrowth = 2.2f;

  std::vector<eng::Ref<eng::Image>> Puffs;

  // Sends every puff out once; the puffs hide again when done.
  void Play();
  bool Playing() const { return playing_; }

 private:
  bool playing_ = false;
};

}  // namespace game
