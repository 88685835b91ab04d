#pragma once
// Where an item's local points land in drawable pixels (origin top-left,
// y down): the item's full 4x4 matrix, then the orthographic main camera
// (z dropped) for world items or the game view's pixels (y up) for screen
// items, then the letterbox offset. An affine map, so it is kept as two rows.

#include "engine/base/Math.h"
#include "engine/sdl/Letterbox.h"

namespace eng::sdl {

class Projection {
 public:
  Projection() = default;
  // World items: `pixelsPerUnit` = view height / (2 x orthographic size).
  static Projection World(const Mat4& matrix, Vec3 cameraPosition, float pixelsPerUnit, const PixelRect& view);
  // Screen items: the matrix gives game-view pixels, y up.
  static Projection Screen(const Mat4& matrix, const PixelRect& view);

  Vec2 operator()(Vec2 local) const {
    return {x_[0] * local.x + x_[1] * local.y + x_[2], y_[0] * local.x + y_[1] * local.y + y_[2]};
  }
  // Drawable pixels per local unit along the local axes.
  Vec2 axisX() const { return {x_[0], y_[0]}; }
  Vec2 axisY() const { return {x_[1], y_[1]}; }

  // Twice the signed area of a projected triangle, positive when it turns
  // counter-clockwise as seen on screen (y up).
  static float SignedArea(Vec2 a, Vec2 b, Vec2 c) { return -((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)); }
  // Whether the local x and y axes still turn counter-clockwise on screen:
  // false for a sprite turned away (flipped about y or x), or edge-on.
  bool FacesViewer() const { return SignedArea((*this)({0, 0}), (*this)({1, 0}), (*this)({0, 1})) > 1e-9f; }

 private:
  float x_[3] = {1, 0, 0};
  float y_[3] = {0, 1, 0};
};

}  // namespace eng::sdl
