/*
 * Runs one fade at a time, held in status: 0 is idle, 1 fades in to MaxAlpha, 2 fades out to zero.
 * Begin starts or restarts a fade, and Update advances it and finishes by running the stored
 * callback.
 */
#include "ui/SpriteFadeInOut.h"

#include <algorithm>

#include "core/Main.h"
#include "engine/core/Engine.h"
#include "engine/ui/Graphic.h"

namespace game {

std::vector<SpriteFadeInOut*> SpriteFadeInOut::SpriteListFadeInOut;

void SpriteFadeInOut::Awake() {
  _spriteNative = GetComponent<eng::Graphic>();
  if (_spriteNative) {
    // Read the authored alpha before hiding the graphic; the other way round MaxAlpha would be 0
    // and no fade would show.
    MaxAlpha = _spriteNative->color().a;
    _spriteNative->SetAlpha(0);
  }
}

void SpriteFadeInOut::OnEnable() { SpriteListFadeInOut.push_back(this); }

void SpriteFadeInOut::OnDisable() { std::erase(SpriteListFadeInOut, this); }

void SpriteFadeInOut::FadeIn(std::function<void()> callback) {
  OnFadeIn = std::move(callback);
  FadeIn();
}

void SpriteFadeInOut::FadeIn() { Begin(1); }

void SpriteFadeInOut::FadeOut(std::function<void()> callback) {
  OnFadeOut = std::move(callback);
  FadeOut();
}

void SpriteFadeInOut::FadeOut() { Begin(2); }

void SpriteFadeInOut::Begin(int to) {
  // A finished fade-out deactivates the object, and it must be active again to be updated.
  gameObject().SetActive(true);
  FadeTickCount = 0;
  status = to;
  if (_spriteNative) _spriteNative->SetAlpha(to == 1 ? 0 : MaxAlpha);
}

bool SpriteFadeInOut::IsClear() const {
  return status == 0 && (!gameObject().activeInHierarchy() || !_spriteNative || _spriteNative->color().a <= 0);
}

void SpriteFadeInOut::Update() {
  if (status == 0) return;
  if (Main::main) Main::main->SetBlockedUITickCount(kBlock);
  FadeTickCount = std::min(FadeTickCount + engine().time().deltaTime, FadeTime);
  const float p = FadeTime > 0 ? std::clamp(FadeTickCount / FadeTime, 0.0f, 1.0f) : 1.0f;
  if (_spriteNative) _spriteNative->SetAlpha(status == 1 ? MaxAlpha * p : MaxAlpha * (1 - p));
  if (FadeTickCount < FadeTime) return;
  const int ended = status;
  // Go idle, take the callback out and deactivate before calling it: the callback may start a new
  // fade, which any of these steps done afterwards would undo.
  status = 0;
  if (Main::main) Main::main->BlockedUITickCount = 0;
  std::function<void()> callback = std::exchange(ended == 1 ? OnFadeIn : OnFadeOut, {});
  if (ended == 2) gameObject().SetActive(false);
  if (callback) callback();
}

}  // namespace game
