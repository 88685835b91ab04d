#pragma once
// A card burning away: the card is hidden and this effect shows its face,
// which a burning edge wipes from the bottom up while flames rise with it;
// then the card is removed and scores. Returns itself after 2 s.

#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace eng {
class GameObject;
class ParticleEmitter;
class SpriteRenderer;
}  // namespace eng

namespace game {

class Card;

class CardExplode : public eng::Component {
 public:
  static constexpr const char* kPoolEntry = "CardExplode";
  static constexpr float kFlamesFrom = -65.0f;
  static constexpr float kFlamesTo = 65.0f;
  static constexpr float kWipeAfter = 0.3f;
  static constexpr float kWipeSeconds = 1.0f;
  // The mask's travel: at 0 the whole face shows, at kMaskTo none of it.
  static constexpr float kMaskTo = -156.0f;
  static constexpr float kLifetime = 2.0f;
  static constexpr int kPoints = 100;

  // The copy of the card's face, the fire particles, and the mask that wipes the face away.
  eng::SpriteRenderer* Sprite = nullptr;
  eng::ParticleEmitter* Particle = nullptr;
  eng::GameObject* Mask = nullptr;

  void Play(Card* card);
  void OnSpawned() override;

 private:
  // Crops the face to what the mask has left and puts the burning edge on its lower border.
  void FollowMask();
};

}  // namespace game
