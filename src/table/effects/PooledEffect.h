#pragma once
// A short effect taken from the level pool by name: when spawned it starts
// every particle emitter in its tree and, with a lifetime, returns itself to
// the pool after that many seconds. The named particle effects of the table
// ("rock_dust", "water_dust", "Smoke", ...) are plain PooledEffects; the
// effects with steps of their own use Spawn and Despawn too.

#include <string_view>

#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace eng {
class Engine;
}

namespace game {

class PooledEffect : public eng::Component {
 public:
  static constexpr const char* kRockDust = "rock_dust";
  static constexpr const char* kRockBreak = "rock_break";
  static constexpr const char* kWaterCreate = "water_create";
  static constexpr const char* kWaterDust = "water_dust";
  static constexpr const char* kSmoke = "Smoke";
  static constexpr const char* kParticleExplode = "ParticleExplode";

  // Seconds until the effect returns to the pool; 0 leaves that to its owner.
  float lifetime = 0;

  // The effect at a world position and Euler angles, under the table's root
  // (so it shares the table's scale), or null (logged) without such an entry.
  static eng::GameObject* Spawn(eng::Engine& engine, std::string_view name, eng::Vec3 position, eng::Vec3 euler = {});
  // Back to the level pool now or after `delay` seconds.
  static void Despawn(eng::GameObject& effect, float delay = 0);

  void OnSpawned() override;
};

}  // namespace game
