/*
 * Shows a card cut in two: Spawn takes an effect from the pool, puts the card's face on both
 * halves and calls Play, which parts them, then lets them fly off spinning. The faces have to be
 * set before Play, and the end of the right half's spin returns the effect to the pool.
 */
#include "table/effects/CortaCarta.h"

#include "engine/animate/TweenShortcuts.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "table/CardBoard.h"
#include "table/effects/PooledEffect.h"

namespace game {
namespace {

eng::SpriteRenderer* PictureOf(eng::GameObject* half) {
  // The picture sits on the half's first child, while the tweens move the half itself.
  if (!half || half->transform().childCount() == 0) return nullptr;
  return half->transform().GetChild(0)->gameObject().GetComponent<eng::SpriteRenderer>();
}

}  // namespace

void CortaCarta::Spawn(eng::Transform& position, const std::string& SpriteName) {
  eng::GameObject* g =
      PooledEffect::Spawn(position.gameObject().engine(), kPoolEntry, position.position(), position.eulerAngles());
  auto* cut = g ? g->GetComponent<CortaCarta>() : nullptr;
  if (!cut) return;
  // Without a board to look the sprite up, the given name is used as it is.
  const std::string face = CardBoard::instance ? CardBoard::instance->GetCardSprite(SpriteName) : SpriteName;
  for (eng::GameObject* half : {cut->Left, cut->Right})
    if (eng::SpriteRenderer* picture = PictureOf(half)) picture->SetSprite(face);
  cut->Play();
}

void CortaCarta::Play() {
  eng::Engine& e = engine();
  e.audio().Play("sfx_sword");
  const float sides[] = {-1, 1};
  eng::GameObject* halves[] = {Left, Right};
  const eng::Vec3 homes[] = {OriginalLeftPos, OriginalRightPos};
  for (int i = 0; i < 2; ++i) {
    eng::GameObject* half = halves[i];
    if (!half) continue;
    eng::Transform& t = half->transform();
    // A reused half still has the place and turn of its last flight, so it goes home first.
    t.SetLocalPosition(homes[i]);
    t.SetLocalEulerAngles({0, 0, 0});
    t.SetLocalScale({1, 1, 1});
    eng::DOShakeScale(t, kShakeSeconds, kShakeStrength, kShakeVibrato, kShakeRandomness, true);
    eng::DOLocalMoveX(t, homes[i].x + sides[i] * kPart, kPartSeconds).SetEase(eng::Ease::OutSine);
    // This target is also measured from home, so it includes the first parting and does not depend
    // on where that move ended.
    eng::DOLocalMoveX(t, homes[i].x + sides[i] * (kPart + kFly), kFlySeconds)
        .SetDelay(kFlyAfter)
        .SetEase(eng::Ease::InSine);
    eng::Tween spin = eng::DOLocalRotate(t, {0, 0, sides[i] * kSpin}, kFlySeconds, eng::RotateMode::FastBeyond360)
                          .SetDelay(kFlyAfter);
    // Only one half carries the callback, so the effect is returned once, not twice.
    if (i == 1) spin.OnComplete([this] { PooledEffect::Despawn(gameObject()); });
  }
}

}  // namespace game
