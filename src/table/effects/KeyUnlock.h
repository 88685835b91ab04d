#pragma once
// The key effect: a key flies to a locked card, turns in the lock, the lock
// springs open and shrinks away, and the card's lock is gone.

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class SpriteRenderer;
}

namespace game {

class Card;

class KeyUnlock : public eng::Component {
 public:
  static constexpr const char* kPoolEntry = "KeyUnlock";
  static constexpr eng::Vec3 kApproach{125, -45, 0};
  static constexpr eng::Vec3 kInLock{25, -45, 0};
  static constexpr float kMoveSeconds = 0.5f;
  static constexpr float kTurnSeconds = 1.0f;
  static constexpr eng::Vec3 kTurn{0, 0, 290};
  static constexpr float kTwistAfter = 1.0f;
  static constexpr float kTwistSeconds = 0.3f;
  static constexpr eng::Vec3 kTwist{320, 0, 290};
  static constexpr float kKeyScale = 0.9f;
  static constexpr float kScaleSeconds = 0.5f;
  static constexpr float kFadeAfter = 1.7f;
  static constexpr float kFadeSeconds = 0.3f;
  static constexpr float kLockGrow = 1.2f;
  static constexpr float kOpenAfter = 1.2f;
  static constexpr float kShrinkAfter = 2.2f;
  static constexpr float kShrinkSeconds = 0.5f;
  static constexpr float kSoundAfter = 1.0f;

  // The locked card it opens, and its own key picture.
  eng::Ref<Card> LockCard;
  eng::SpriteRenderer* sprite = nullptr;

  // Starts a key effect at `_pos` that opens `_card`.
  static void Unlock(eng::Vec3 _pos, Card* _card);
  void UnlockCard(Card* _card);

  void OnSpawned() override;
};

}  // namespace game
