#pragma once
// The blast of a bomb: it shakes the camera, counts the bomb, and hits every
// card its trigger area touches (1 s later); it returns itself after 3 s.

#include "engine/core/Component.h"

namespace game {

class BombExplode : public eng::Component {
 public:
  static constexpr const char* kPoolEntry = "ExplodeBomb";
  static constexpr float kLifetime = 3.0f;
  static constexpr float kHitDelay = 1.0f;
  static constexpr float kShakeSeconds = 0.45f;
  static constexpr float kShakeStrength = 14.0f;
  static constexpr int kShakeVibrato = 18;

  void OnSpawned() override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;
};

}  // namespace game
