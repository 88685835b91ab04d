/*
 * Runs a bomb's blast in two steps: spawning starts the camera shake, the count and the timed
 * return to the pool, and trigger contacts then pass the hit on to cards.
 */
#include "table/effects/BombExplode.h"

#include "engine/animate/TweenShortcuts.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Physics2D.h"
#include "table/AchievementNames.h"
#include "table/Card.h"
#include "table/CardBoard.h"
#include "table/TableAchievements.h"
#include "table/effects/PooledEffect.h"

namespace game {

void BombExplode::OnSpawned() {
  // Without a main camera only the shake is dropped; the bomb is still counted and returned.
  if (eng::Camera* camera = engine().mainCamera()) {
    eng::Transform& t = camera->transform();
    // A shake already running ends first, so the camera always comes back to rest.
    engine().tweens().Complete(eng::TweenKey(t));
    eng::DOShakePosition(t, kShakeSeconds, eng::Vec3(kShakeStrength, kShakeStrength, 0), kShakeVibrato);
  }
  CardBoard::Seams().achievements->Add(achievements::kBombsExploded, 1);
  PooledEffect::Despawn(gameObject(), kLifetime);
}

void BombExplode::OnTriggerEnter2D(eng::Collider2D& other) {
  // Other colliders in the blast are ignored.
  if (!other.gameObject().CompareTag(Card::kTag)) return;
  if (auto* card = other.gameObject().GetComponent<Card>()) card->BombaVaiExplodir(kHitDelay);
}

}  // namespace game
