#pragma once
// Plain data shared by the UI and world renderers' data side: what the
// atlas knows of a sprite, and the vertices of triangles to draw.

#include "engine/base/Math.h"

namespace eng {

// A sprite's size and nine-slice borders in pixels, and its pivot (0..1).
// One sprite pixel is one world or canvas unit.
struct SpriteMetrics {
  Vec2 size;
  float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
  Vec2 pivot{0.5f, 0.5f};
};

// A corner of a triangle: position in the space of the item's matrix,
// texture coordinate across the sprite (0..1, v up) and colour.
struct DrawVertex {
  Vec2 position;
  Vec2 uv;
  Color color;
};

}  // namespace eng
