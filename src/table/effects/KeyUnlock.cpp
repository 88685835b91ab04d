/*
 * Animates a pooled key opening a card's lock, then clears the card's obstacle. Unlock spawns the
 * key and passes the card to UnlockCard, which queues all tweens up front and relies on delays to
 * line them up. Two timers follow: the first shows the open lock, the last clears the obstacle,
 * counts the achievement and returns the key.
 */
#include "table/effects/KeyUnlock.h"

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

void KeyUnlock::Unlock(eng::Vec3 _pos, Card* _card) {
  if (!_card) return;
  eng::GameObject* g = PooledEffect::Spawn(_card->engine(), kPoolEntry, _pos);
  if (auto* effect = g ? g->GetComponent<KeyUnlock>() : nullptr) effect->UnlockCard(_card);
}

void KeyUnlock::OnSpawned() {
  transform().SetLocalEulerAngles({0, 0, 0});
  transform().SetLocalScale({1, 1, 1});
}

// Needs a non-null card; Unlock checks that before spawning.
void KeyUnlock::UnlockCard(Card* _card) {
  LockCard = _card;
  eng::Engine& e = engine();
  eng::Transform& key = transform();
  const eng::Vec3 at = _card->transform().position();
  eng::SpriteRenderer* lock = _card->ObstacleSpriteFrontLayer;
  // The front copy takes over from the lock picture for the animation.
  if (lock) {
    lock->gameObject().SetActive(true);
    lock->SetSprite("lock");
    lock->SetColor(eng::Color::White());
    lock->transform().SetLocalScale({1, 1, 1});
  }
  if (_card->ObstacleSprite) _card->ObstacleSprite->gameObject().SetActive(false);
  key.SetLocalScale({1, 1, 1});
  if (sprite) sprite->SetColor(eng::Color::White());

  eng::Sequence path = e.tweens().CreateSequence();
  // The key gets to x + 125 at 0.5 s, then slides 100 units into the lock by 1.0 s.
  path.Append(eng::DOMove(key, at + kApproach, kMoveSeconds).SetEase(eng::Ease::InSine));
  path.Append(eng::DOMove(key, at + kInLock, kMoveSeconds).SetEase(eng::Ease::InSine));
  eng::DOLocalRotate(key, kTurn, kTurnSeconds, eng::RotateMode::FastBeyond360).SetEase(eng::Ease::OutBack);
  // Waits for the first turn to end at 1.0 s, then goes to 320 on x by 1.3 s and back by 1.6 s,
  // before the fade starts at 1.7 s.
  eng::DOLocalRotate(key, kTwist, kTwistSeconds, eng::RotateMode::FastBeyond360)
      .SetDelay(kTwistAfter)
      .SetEase(eng::Ease::InOutBack)
      .SetLoops(2, eng::LoopType::Yoyo);
  eng::DOScale(transform(), {kKeyScale, kKeyScale, kKeyScale}, kScaleSeconds).SetEase(eng::Ease::OutBounce);
  if (sprite) eng::DOFade(*sprite, 0, kFadeSeconds).SetDelay(kFadeAfter);
  e.audio().Play("sfx-unlock", 1, kSoundAfter);

  // The timers test this Ref, since the card may be gone before they fire.
  eng::Ref<Card> card(_card);
  if (lock) {
    eng::DOScale(lock->transform(), {kLockGrow, kLockGrow, 1}, kScaleSeconds).SetEase(eng::Ease::OutBounce);
    eng::DOScale(lock->transform(), {0, 0, 1}, kShrinkSeconds).SetDelay(kShrinkAfter).SetEase(eng::Ease::InBack);
  }
  Invoke(
      [card] {
        if (card && card->ObstacleSpriteFrontLayer) card->ObstacleSpriteFrontLayer->SetSprite("lock_open");
      },
      kOpenAfter);
  // Fires at 2.2 + 0.5 = 2.7 s, when the lock has shrunk to nothing. The count and the return sit
  // outside the card test, so they happen without the card too.
  Invoke(
      [this, card] {
        if (card) {
          if (card->ObstacleSpriteFrontLayer) card->ObstacleSpriteFrontLayer->gameObject().SetActive(false);
          card->SetObstacle(ObstacleKind::None);
        }
        CardBoard::Seams().achievements->Add(achievements::kLocksOpened, 1);
        PooledEffect::Despawn(gameObject());
      },
      kShrinkAfter + kShrinkSeconds);
}

}  // namespace game
