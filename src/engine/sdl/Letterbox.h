#pragma once
// Fits the game view into a window: the view keeps the window's aspect
// between 4:3 and 21:9 and gets bars outside that range. Sizes are in
// drawable pixels, which differ from window points on high-DPI screens.

#include "engine/base/Math.h"

namespace eng::sdl {

// A rectangle in drawable pixels, origin top-left.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  constexpr bool operator==(const PixelRect&) const = default;
};

class Letterbox {
 public:
  static constexpr float kMinAspect = 4.0f / 3.0f;
  static constexpr float kMaxAspect = 21.0f / 9.0f;

  Letterbox() = default;
  // windowWidth/Height in window points, drawableWidth/Height in pixels.
  static Letterbox Fit(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);

  // The game view inside the drawable area.
  const PixelRect& view() const { return view_; }
  int drawableWidth() const { return drawableWidth_; }
  int drawableHeight() const { return drawableHeight_; }
  // The game view's size in pixels, as the engine's screen size.
  Vec2 viewSize() const { return {static_cast<float>(view_.width), static_cast<float>(view_.height)}; }
  // A point in window points (origin top-left) to game-view pixels (origin
  // bottom-left, y up). Points over the bars fall outside the view.
  Vec2 WindowToView(Vec2 windowPoint) const;
  // A game-view pixel (y up) to drawable pixels (origin top-left).
  Vec2 ViewToDrawable(Vec2 viewPoint) const;

 private:
  PixelRect view_;
  int drawableWidth_ = 0, drawableHeight_ = 0;
  float pixelsPerPointX_ = 1, pixelsPerPointY_ = 1;
};

}  // namespace eng::sdl
