#pragma once
// Where the draw list learns a sprite's size, borders and pivot: the atlas
// index of the backend, or a table in tests.

#include <string_view>

#include "engine/render/DrawTypes.h"

namespace eng {

class SpriteCatalog {
 public:
  virtual ~SpriteCatalog() = default;
  // False for an unknown name.
  virtual bool Find(std::string_view name, SpriteMetrics& out) const = 0;
};

}  // namespace eng
