/*
 * Each setter ignores an unchanged value, and otherwise stores it and calls Touch, which marks the
 * change for readers of the version.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Engine.h"

namespace eng {

// The version rises even while disabled; only the redraw request needs an active object.
void SpriteRenderer::Touch() {
  ++version_;
  if (hasGameObject() && isActiveAndEnabled()) engine().RequestRedraw();
}

void SpriteRenderer::SetSprite(std::string name) {
  if (name == sprite_) return;
  sprite_ = std::move(name);
  Touch();
}

void SpriteRenderer::SetColor(Color c) {
  if (c == color_) return;
  color_ = c;
  Touch();
}

void SpriteRenderer::SetCrop(Vec2 min, Vec2 max) {
  if (min == cropMin_ && max == cropMax_) return;
  cropMin_ = min;
  cropMax_ = max;
  Touch();
}

void SpriteRenderer::SetSize(Vec2 s) {
  if (s == size_) return;
  size_ = s;
  Touch();
}

}  // namespace eng
