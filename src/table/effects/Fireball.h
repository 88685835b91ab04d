#pragma once
// One cannon shot: a fireball trailing flames flies to its card and sets it
// burning (CardExplode); it returns itself once its last flame is gone.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class ParticleEmitter;
class SpriteRenderer;
}  // namespace eng

namespace game {

class Card;

class Fireball : public eng::Component {
 public:
  static constexpr const char* kPoolEntry = "Fireball";
  static constexpr float kFlightSeconds = 0.5f;

  eng::ParticleEmitter* Fire = nullptr;
  eng::SpriteRenderer* Ball = nullptr;
  eng::Ref<Card> card;
  bool Playing = false;

  void Kill(Card* _card);
  void OnSpawned() override;
  void Update() override;
};

}  // namespace game
