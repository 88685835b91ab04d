/*
 * Converts between screen pixels and world units for a view centred on the camera, and keeps the
 * engine's camera list in step with enabling. The camera's rotation plays no part in the
 * conversions.
 */
#include "engine/core/Camera.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace eng {

Vec2 Camera::viewSize() const {
  Vec2 screen = const_cast<Camera*>(this)->engine().screenSize();
  float h = orthographicSize * 2;
  float aspect = screen.y > 0 ? screen.x / screen.y : Engine::kReferenceWidth / Engine::kReferenceHeight;
  return {h * aspect, h};
}

Vec3 Camera::ScreenToWorldPoint(Vec2 p) const {
  Vec2 screen = engine().screenSize();
  Vec2 view = viewSize();
  Vec3 c = transform().position();
  float sx = screen.x > 0 ? view.x / screen.x : 1;
  float sy = screen.y > 0 ? view.y / screen.y : 1;
  // At the default size on a 1024 x 768 screen one pixel is one unit, so pixel (612, 384) lies 100
  // units right of the camera.
  return {c.x + (p.x - screen.x * 0.5f) * sx, c.y + (p.y - screen.y * 0.5f) * sy, 0};
}

Vec2 Camera::WorldToScreenPoint(Vec3 w) const {
  Vec2 screen = engine().screenSize();
  Vec2 view = viewSize();
  Vec3 c = transform().position();
  return {(w.x - c.x) * screen.x / view.x + screen.x * 0.5f, (w.y - c.y) * screen.y / view.y + screen.y * 0.5f};
}

void Camera::OnEnable() {
  auto& list = engine().cameras_;
  if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Camera::OnDisable() {
  auto& list = engine().cameras_;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

}  // namespace eng
