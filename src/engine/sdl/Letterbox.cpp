/*
 * Computes a centred view rectangle for a window and converts points to and from it by shifting
 * and by flipping y.
 */
#include "engine/sdl/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace eng::sdl {

Letterbox Letterbox::Fit(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight) {
  Letterbox box;
  // Keeps the aspect below from dividing by zero when a window has no area.
  drawableWidth = std::max(drawableWidth, 1);
  drawableHeight = std::max(drawableHeight, 1);
  box.drawableWidth_ = drawableWidth;
  box.drawableHeight_ = drawableHeight;
  box.pixelsPerPointX_ = windowWidth > 0 ? static_cast<float>(drawableWidth) / static_cast<float>(windowWidth) : 1;
  box.pixelsPerPointY_ = windowHeight > 0 ? static_cast<float>(drawableHeight) / static_cast<float>(windowHeight) : 1;

  const float aspect = static_cast<float>(drawableWidth) / static_cast<float>(drawableHeight);
  int width = drawableWidth, height = drawableHeight;
  if (aspect > kMaxAspect)
    width = std::max(1, static_cast<int>(std::lround(static_cast<float>(drawableHeight) * kMaxAspect)));
  else if (aspect < kMinAspect)
    height = std::max(1, static_cast<int>(std::lround(static_cast<float>(drawableWidth) / kMinAspect)));
  // A 3440 x 1440 drawable is wider than 21:9, so the width becomes 3360 with bars of 40 at the
  // sides; 1200 x 1600 gets height 900 and bars of 350 above and below.
  box.view_ = {(drawableWidth - width) / 2, (drawableHeight - height) / 2, width, height};
  return box;
}

Vec2 Letterbox::WindowToView(Vec2 p) const {
  const float px = p.x * pixelsPerPointX_ - static_cast<float>(view_.x);
  const float py = p.y * pixelsPerPointY_ - static_cast<float>(view_.y);
  return {px, static_cast<float>(view_.height) - py};
}

Vec2 Letterbox::ViewToDrawable(Vec2 p) const {
  // The view's origin is its bottom-left corner, so y 0 lands on the view's lower edge.
  return {p.x + static_cast<float>(view_.x), static_cast<float>(view_.y + view_.height) - p.y};
}

}  // namespace eng::sdl
