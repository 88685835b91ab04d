/*
 * Builds the two rows of the map from the matrix's x and y parts, with the origin at the view's
 * centre for world items and at its bottom-left corner for screen items.
 */
#include "engine/sdl/Projection.h"

namespace eng::sdl {

Projection Projection::World(const Mat4& m, Vec3 camera, float ppu, const PixelRect& view) {
  Projection p;
  const float cx = static_cast<float>(view.x) + static_cast<float>(view.width) * 0.5f;
  const float cy = static_cast<float>(view.y) + static_cast<float>(view.height) * 0.5f;
  // world = m * (lx, ly, 0, 1); m[col][row].
  p.x_[0] = m.m[0][0] * ppu;
  p.x_[1] = m.m[1][0] * ppu;
  p.x_[2] = cx + (m.m[3][0] - camera.x) * ppu;
  // Negated because world y points up and drawable y down.
  p.y_[0] = -m.m[0][1] * ppu;
  p.y_[1] = -m.m[1][1] * ppu;
  p.y_[2] = cy - (m.m[3][1] - camera.y) * ppu;
  return p;
}

Projection Projection::Screen(const Mat4& m, const PixelRect& view) {
  Projection p;
  p.x_[0] = m.m[0][0];
  p.x_[1] = m.m[1][0];
  p.x_[2] = static_cast<float>(view.x) + m.m[3][0];
  p.y_[0] = -m.m[0][1];
  p.y_[1] = -m.m[1][1];
  // A y of 0 is the view's lower edge.
  p.y_[2] = static_cast<float>(view.y + view.height) - m.m[3][1];
  return p;
}

}  // namespace eng::sdl
