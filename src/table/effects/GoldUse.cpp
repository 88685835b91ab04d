/*
 * Shows an amount as a pooled figure that grows, rises and fades. Spawn hands the value to Play,
 * which starts the tweens side by side and books the return for the end of the fade.
 */
#include "table/effects/GoldUse.h"

#include <string>

#include "engine/animate/TweenShortcuts.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "table/CardBoard.h"
#include "table/effects/PooledEffect.h"

namespace game {

bool GoldUse::Spawn(int Value, eng::Vec3 _position) {
  if (!CardBoard::instance) return false;
  eng::GameObject* g = PooledEffect::Spawn(CardBoard::instance->engine(), kPoolEntry, _position);
  auto* figure = g ? g->GetComponent<GoldUse>() : nullptr;
  if (!figure) return false;
  figure->Play(Value);
  return true;
}

void GoldUse::Play(int value) {
  eng::Transform& t = transform();
  if (label) {
    label->SetText(std::to_string(value));
    // A reused figure is still transparent from its last fade, so alpha is restored first.
    label->SetAlpha(1);
    eng::DOFade(*label, 0, kFadeSeconds).SetDelay(kFadeAfter);
  }
  if (picture) {
    picture->SetColor(eng::Color::White());
    eng::DOFade(*picture, 0, kFadeSeconds).SetDelay(kFadeAfter);
  }
  t.SetLocalScale({0, 0, 1});
  eng::DOScale(t, 1.0f, kGrowSeconds).SetEase(eng::Ease::OutBack);
  eng::DOMoveY(t, t.position().y + kRise, kRiseSeconds);
  // 2.3 + 0.6 = 2.9 s; the rise is over by then, at 2.5 s.
  PooledEffect::Despawn(gameObject(), kFadeAfter + kFadeSeconds);
}

}  // namespace game
