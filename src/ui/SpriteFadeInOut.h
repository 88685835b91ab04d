#pragma once
// A full-screen overlay that fades itself in or out over FadeTime, holding
// input back while it runs and calling back once when it is done.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Graphic;
}

namespace game {

class SpriteFadeInOut : public eng::Component {
 public:
  static constexpr float kBlock = 1;

  // The enabled overlays.
  static std::vector<SpriteFadeInOut*> SpriteListFadeInOut;

  float FadeTime = 1;
  float MaxAlpha = 1;

  void FadeIn(std::function<void()> callback);
  void FadeIn();
  void FadeOut(std::function<void()> callback);
  void FadeOut();

  // Fully transparent and not fading.
  bool IsClear() const;
  bool IsFading() const { return status != 0; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Begin(int to);

  float FadeTickCount = 0;
  std::function<void()> OnFadeIn;
  std::function<void()> OnFadeOut;
  eng::Ref<eng::Graphic> _spriteNative;
  int status = 0;
};

}  // namespace game
