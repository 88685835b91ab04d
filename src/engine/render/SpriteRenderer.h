#pragma once
// Draws one sprite from an atlas at its object's world matrix. Sprites
// facing away from the camera are not drawn (no double-sided cards).

#include <cstdint>
#include <string>

#include "engine/base/Math.h"
#include "engine/core/Renderer.h"

namespace eng {

class SpriteRenderer : public Renderer {
 public:
  const std::string& sprite() const { return sprite_; }
  void SetSprite(std::string name);
  Color color() const { return color_; }
  void SetColor(Color c);
  // World size to draw at; (0, 0) means the sprite's own size.
  Vec2 size() const { return size_; }
  void SetSize(Vec2 s);
  // The part of the sprite drawn, as fractions of it from its lower-left
  // corner; the part keeps its place within the whole (default all of it).
  Vec2 cropMin() const { return cropMin_; }
  Vec2 cropMax() const { return cropMax_; }
  void SetCrop(Vec2 min, Vec2 max);

  bool flipX = false;
  bool flipY = false;

  uint64_t version() const { return version_; }

 private:
  void Touch();
  std::string sprite_;
  Color color_ = Color::White();
  Vec2 size_{};
  Vec2 cropMin_{0, 0};
  Vec2 cropMax_{1, 1};
  uint64_t version_ = 0;
};

}  // namespace eng
