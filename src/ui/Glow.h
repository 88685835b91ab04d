#pragma once
// A pulsing glow on a picture: its opacity rises from Min to Max and falls
// back, forever or for a set time, after which the picture is hidden.
// Values are on a 0..255 scale, one full rise taking GlowTime seconds.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Image;
class SpriteRenderer;
}  // namespace eng

namespace game {

enum class GlowStatus { Indo = 0, Vindo = 1 };

class Glow : public eng::Component {
 public:
  static constexpr float kEndless = -1;
  static constexpr float kFullScale = 255;

  float Min = 0;
  float Max = kFullScale;
  float GlowTime = 1;
  float Value = 0;
  GlowStatus Status = GlowStatus::Indo;
  // Seconds left to pulse; kEndless pulses for ever.
  float Duration = kEndless;
  eng::Ref<eng::Image> Image;

  // Pulses from Min for `duration` seconds, then hides.
  void Play(float duration);
  void Stop() { Duration = 0; }

  void Awake() override;
  void Update() override;

 private:
  void ShowRenderers(bool on);

  eng::Ref<eng::SpriteRenderer> _sprite;
};

}  // namespace game
