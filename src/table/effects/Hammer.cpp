/*
 * Plays a hammer swing on a pooled object and changes the card's rock when the blow lands.
 * UseHammer stores the card before calling Animate, which starts overlapping tweens and two
 * timers: one calls SpawnRock1, the other returns the object after the shrink.
 */
#include "table/effects/Hammer.h"

#include "engine/animate/TweenShortcuts.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "table/AchievementNames.h"
#include "table/Card.h"
#include "table/CardBoard.h"
#include "table/TableAchievements.h"
#include "table/effects/PooledEffect.h"

namespace game {

void Hammer::UseHammer(eng::Vec3 position, Card* _card) {
  if (!_card) return;
  eng::GameObject* g = PooledEffect::Spawn(_card->engine(), kPoolEntry, position);
  if (auto* effect = g ? g->GetComponent<Hammer>() : nullptr) {
    effect->RockCard = _card;
    effect->Animate();
  }
}

void Hammer::OnSpawned() {
  if (!spriteHammer) return;
  eng::Transform& t = spriteHammer->transform();
  // The last use left the picture moved, turned and shrunk to zero, so its pose is reset.
  t.SetLocalPosition(originalHammerPos);
  t.SetLocalEulerAngles({0, 0, 0});
  // Mirrored: a negative scale would turn the picture's back to the camera, so it flips instead.
  t.SetLocalScale({1, 1, 1});
  spriteHammer->flipX = true;
}

void Hammer::Animate() {
  eng::Engine& e = engine();
  if (spriteHammer && RockCard) {
    eng::Transform& t = spriteHammer->transform();
    const eng::Vec3 at = RockCard->transform().position();
    eng::DOLocalRotate(t, kSwing, kSwingSeconds).SetEase(eng::Ease::InOutBack);
    eng::DOMove(t, {at.x + kStrikeOffset.x, at.y + kStrikeOffset.y, kStrikeZ}, kSwingSeconds)
        .SetEase(eng::Ease::InOutSine);
    // Starts at 0.5 s and takes 0.25 s, so the blow is down at 0.75 s, matching kLandsAfter; the
    // second loop lifts it back by 1.0 s.
    eng::DOLocalRotate(t, kBlow, kBlowSeconds)
        .SetDelay(kBlowAfter)
        .SetEase(eng::Ease::InOutBounce)
        .SetLoops(2, eng::LoopType::Yoyo);
    eng::DOScale(spriteHammer->transform(), {0, 0, 0}, kShrinkSeconds)
        .SetDelay(kShrinkAfter)
        .SetEase(eng::Ease::InBack);
  }
  e.audio().Play("rockbreak1", 1, kLandsAfter);
  // Runs without a hammer picture too, so the rock is still struck.
  Invoke([this] { SpawnRock1(); }, kLandsAfter);
  Invoke([this] { PooledEffect::Despawn(gameObject()); }, kShrinkAfter + kShrinkSeconds);
}

void Hammer::SpawnRock1() {
  Card* card = RockCard.get();
  if (!card) return;
  const eng::Transform& t = card->transform();
  PooledEffect::Spawn(engine(), PooledEffect::kRockBreak, t.position(), t.eulerAngles());
  // A Rock2 card needs two hammers: the first leaves Rock1 and counts nothing, the second clears
  // the obstacle and adds one broken rock.
  if (card->Obstacle() == ObstacleKind::Rock2) {
    card->SetObstacle(ObstacleKind::Rock1);
    return;
  }
  card->SetObstacle(ObstacleKind::None);
  CardBoard::Seams().achievements->Add(achievements::kRocksBroken, 1);
}

}  // namespace game
