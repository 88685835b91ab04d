/*
 * Play places the cannon and rolls it in, and the end of that move starts Fire5Balls, which shoots
 * at the booster's targets one after another. The fade and the input block are timed from Play,
 * not from the last shot.
 */
#include "table/effects/Cannon.h"

#include <vector>

#include "engine/animate/TweenShortcuts.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "table/Card.h"
#include "table/CardBoard.h"
#include "table/InputBlock.h"
#include "table/TableBoosters.h"
#include "table/effects/Fireball.h"
#include "table/effects/PooledEffect.h"

namespace game {

void Cannon::Play(eng::Vec3 _position) {
  eng::Transform& t = transform();
  // Tweens left from an earlier run would go on moving the cannon away from its new place.
  engine().tweens().Kill(eng::TweenKey(t));
  t.SetPosition(_position);
  t.SetLocalScale({1, 1, 1});
  if (Picture) {
    engine().tweens().Kill(eng::TweenKey(*Picture));
    Picture->SetColor(eng::Color::White());
    eng::DOFade(*Picture, 0, kFadeSeconds).SetDelay(kFadeAfter);
  }
  eng::DOLocalMove(t, t.localPosition() + kRollIn, kRollInSeconds).SetEase(eng::Ease::OutBack).OnComplete([this] {
    StartRoutine(Fire5Balls());
  });
  // The block lasts as long as the show: the fade starts at 3.5 s and takes 0.5 s, which makes 4
  // s.
  CardBoard::Seams().block->Raise(kBlock);
}

eng::Routine Cannon::Fire5Balls() {
  // A copy, because the routine pauses between shots and the booster's list can change meanwhile.
  std::vector<eng::Ref<Card>> targets = CardBoard::Seams().boosters->Targets();
  if (targets.size() > kMaxShots) targets.resize(kMaxShots);
  for (const eng::Ref<Card>& target : targets) {
    const eng::Vec3 muzzle = (Boca ? Boca->transform().position() : transform().position()) + kMuzzleOffset;
    eng::GameObject* g = PooledEffect::Spawn(engine(), Fireball::kPoolEntry, muzzle);
    if (auto* ball = g ? g->GetComponent<Fireball>() : nullptr) ball->Kill(target.get());
    if (Boca)
      for (eng::ParticleEmitter* flash : Boca->GetComponentsInChildren<eng::ParticleEmitter>()) flash->Play();
    engine().audio().Play("sfx-cannon");
    eng::DOLocalMove(transform(), transform().localPosition() + kRecoil, kRecoilSeconds)
        .SetEase(eng::Ease::InOutBack)
        .SetLoops(2, eng::LoopType::Yoyo);
    // The recoil is relative to the current position, so it has to be back (2 x 0.07 s) before the
    // next one starts. Each shot takes 0.29 s.
    co_await eng::Wait(2 * kRecoilSeconds);
    co_await eng::Wait(kBetweenShots);
  }
}

}  // namespace game
