/*
 * Takes named effects from the level pool, places them in the world and returns them. Effects with
 * their own steps call Spawn and Despawn, while OnSpawned restarts the particles of a plain effect
 * and books its timed return.
 */
#include "table/effects/PooledEffect.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Pool.h"
#include "engine/render/ParticleEmitter.h"
#include "table/CardBoard.h"

namespace game {

eng::GameObject* PooledEffect::Spawn(eng::Engine& engine, std::string_view name, eng::Vec3 position, eng::Vec3 euler) {
  eng::SpawnPool* pool = engine.pools().Get(CardBoard::kPool);
  if (!pool || !pool->HasEntry(name)) {
    eng::Log::Error("No effect " + std::string(name) + " in the pool " + CardBoard::kPool);
    return nullptr;
  }
  // Under the table's root, so an effect on a card takes the table's scale.
  CardBoard* board = CardBoard::instance;
  // Null without a board or its MesaObject; the pool is still asked to spawn.
  eng::Transform* table = board && board->MesaObject ? &board->MesaObject->transform() : nullptr;
  return pool->Spawn(name, position, eng::Quat::Euler(euler), table);
}

void PooledEffect::Despawn(eng::GameObject& effect, float delay) {
  if (eng::SpawnPool* pool = effect.engine().pools().Get(CardBoard::kPool)) pool->Despawn(&effect, delay);
}

void PooledEffect::OnSpawned() {
  for (eng::ParticleEmitter* emitter : gameObject().GetComponentsInChildren<eng::ParticleEmitter>()) {
    // Drops particles left over from the previous use before emitting again.
    emitter->Clear();
    emitter->Play();
  }
  if (lifetime > 0) Despawn(gameObject(), lifetime);
}

}  // namespace game
