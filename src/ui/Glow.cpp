/*
 * Drives a pulse from Update, which moves Value between Min and Max, flips Status at each end and
 * writes the result as alpha to the image, the sprite or both.
 */
#include "ui/Glow.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace game {

void Glow::Awake() {
  _sprite = gameObject().GetComponent<eng::SpriteRenderer>();
  if (!Image) Image = gameObject().GetComponent<eng::Image>();
  Value = Min;
}

void Glow::Play(float duration) {
  Duration = duration;
  Value = Min;
  Status = GlowStatus::Indo;
}

void Glow::ShowRenderers(bool on) {
  if (Image) Image->SetEnabled(on);
  if (_sprite) _sprite->SetEnabled(on);
}

void Glow::Update() {
  const float dt = engine().time().deltaTime;
  if (Duration != kEndless && Duration <= 0) {
    ShowRenderers(false);
    return;
  }
  ShowRenderers(true);
  // kEndless is negative and so is never counted down; a finite time stops at exactly 0 and cannot
  // slip to -1 and become endless.
  if (Duration > 0) Duration = std::max(0.0f, Duration - dt);

  // With GlowTime 1 and a frame of 0.02 s the step is 5.1, so 0 to 255 takes 50 frames.
  const float step = dt * kFullScale / GlowTime;
  if (Status == GlowStatus::Indo) {
    Value = std::clamp(Value + step, Min, Max);
    if (Value >= Max) Status = GlowStatus::Vindo;
  } else {
    Value = std::clamp(Value - step, Min, Max);
    if (Value <= Min) Status = GlowStatus::Indo;
  }
  const float alpha = Value / kFullScale;
  if (Image) Image->SetAlpha(alpha);
  if (_sprite) {
    eng::Color c = _sprite->color();
    c.a = alpha;
    _sprite->SetColor(c);
  }
}

}  // namespace game
