#pragma once
// Shows a found item rising from a table position towards the map.

#include <string>

#include "engine/base/Math.h"

namespace game {

class FoundItemDisplay {
 public:
  virtual ~FoundItemDisplay() = default;
  virtual void Show(const std::string& sprite, eng::Vec3 from) = 0;
};

}  // namespace game
