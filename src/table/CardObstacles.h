#pragma once
// The obstacle rules acting on one table card: the reveal after the deal,
// the lock's answer to a click, keys and hammers taken in hand or used at
// once, water and fire, and the root cut. Card calls these from its own
// handlers; their timings are the constants below.

namespace game {

class Card;

class CardObstacles {
 public:
  static constexpr float kRevealWaitMin = 1.0f;
  static constexpr float kRevealWaitMax = 2.0f;
  static constexpr float kRevealFadeSeconds = 0.5f;
  static constexpr float kRockShowSeconds = 0.5f;
  static constexpr float kLockShakeSeconds = 0.3f;
  static constexpr float kLockShakeStrength = 5.0f;
  static constexpr int kLockShakeVibrato = 10;
  static constexpr float kKeyShrinkSeconds = 0.5f;
  static constexpr float kKeyReleaseBlock = 0.5f;
  static constexpr float kFirePuffWaitMin = 0.5f;
  static constexpr float kFirePuffWaitMax = 1.5f;
  static constexpr float kSmokeSeconds = 5.0f;
  // The fire effect's scale at full strength, narrowed by the water left.
  static constexpr float kFireScale = 30.0f;
  static constexpr float kFireOutShakeSeconds = 1.0f;
  static constexpr float kFireOutShakeStrength = 15.0f;
  static constexpr float kRootFlySeconds = 1.5f;
  static constexpr float kRootSpinSeconds = 2.5f;
  static constexpr float kRootSpin = 2880.0f;
  static constexpr float kRootFallSeconds = 1.0f;
  static constexpr float kRootFallTo = -1500.0f;
  static constexpr float kRootBelow = 50.0f;
  static constexpr float kRootNearer = -100.0f;

  // After the deal: shows the card's obstacle after a random wait of 1 to 2 s.
  static void Reveal(Card& card);
  // A click on a locked card: its lock shakes and "sfx_locked" plays.
  static void LockFeedback(Card& card);
  // The pointer went down on an uncovered key or hammer card.
  static void PressTool(Card& tool);
  // The pointer was released over `card` (the press's own card, or the one
  // the level controller hands the release to while a tool is in hand); the
  // tool's own release goes on to the card under the pointer.
  static void ReleaseTool(Card& card);
  static void ExplodeWater(Card& card);
  static void KillFire(Card& card);
  // One fixed step of a burning card.
  static void FireStep(Card& card);
  // A waste top fits a root card: that waste card cuts the root instead of the card moving.
  static void CutRoot(Card& root, int pile);
};

}  // namespace game
