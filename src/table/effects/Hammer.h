#pragma once
// The hammer effect: a hammer swings onto a rock card and strikes it once
// ("rock_2" becomes "rock_1", "rock_1" breaks away), then shrinks away.

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class SpriteRenderer;
}

namespace game {

class Card;

class Hammer : public eng::Component {
 public:
  static constexpr const char* kPoolEntry = "HammerUse";
  static constexpr float kSwingSeconds = 0.75f;
  static constexpr eng::Vec3 kSwing{0, 0, -30};
  static constexpr eng::Vec3 kStrikeOffset{70, -10, 0};
  static constexpr float kStrikeZ = -100;
  static constexpr float kBlowAfter = 0.5f;
  static constexpr float kBlowSeconds = 0.25f;
  static constexpr eng::Vec3 kBlow{0, 0, 40};
  static constexpr float kShrinkAfter = 2.0f;
  static constexpr float kShrinkSeconds = 0.5f;
  // When the blow lands and the sound plays.
  static constexpr float kLandsAfter = 0.75f;

  eng::SpriteRenderer* spriteHammer = nullptr;
  // Set by the template: the picture's local position as made.
  eng::Vec3 originalHammerPos{};
  eng::Ref<Card> RockCard;

  // Starts a hammer effect at `position` that strikes `_card`.
  static void UseHammer(eng::Vec3 position, Card* _card);
  void Animate();
  // The blow lands on the rock.
  void SpawnRock1();

  void OnSpawned() override;
};

}  // namespace game
