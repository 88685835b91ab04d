/*
 * Spawns a pooled burst that holds full size for 5 s, shrinks in 0.1 s and then returns itself,
 * all driven from OnSpawned.
 */
#include "table/effects/RootUnlock.h"

#include "engine/animate/TweenShortcuts.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "table/effects/PooledEffect.h"

namespace game {

void RootUnlock::Spawn(eng::Engine& engine, eng::Vec3 position) { PooledEffect::Spawn(engine, kPoolEntry, position); }

void RootUnlock::OnSpawned() {
  // The previous use ended at scale zero.
  transform().SetLocalScale({1, 1, 1});
  eng::DOScale(transform(), {0, 0, 1}, kShrinkSeconds)
      .SetDelay(kStaySeconds)
      .SetEase(eng::Ease::OutBounce)
      .OnComplete([this] { PooledEffect::Despawn(gameObject()); });
}

}  // namespace game
