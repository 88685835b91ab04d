#pragma once
// Stands in for the map's found-item display until the map is built.

#include <string>

#include "engine/util/NotBuilt.h"
#include "play/FoundItemDisplay.h"

namespace game {

class NotBuiltMapItems : public eng::NotBuilt, public FoundItemDisplay {
 public:
  NotBuiltMapItems() : NotBuilt("map items") {}
  void Show(const std::string& sprite, eng::Vec3) override { Say("showing found " + sprite); }
};

}  // namespace game
