#pragma once
// Turns a checked picture file (a publisher's splash) into the name of a
// sprite the renderer can draw.

#include <string>

#include "engine/base/Math.h"

namespace game {

class PictureFiles {
 public:
  virtual ~PictureFiles() = default;
  virtual std::string SpriteOf(const std::string& path, eng::Vec2 size) = 0;
};

}  // namespace game
