#pragma once
// The special-card rules acting on one card: what a click on a bomb,
// rocket, coin, joker or power-up card does, a card hit by a blast or a
// rocket, found items, the flight of a found booster card to the booster
// bar, and the sword's cut. Card calls these from its own handlers.

#include <string>

#include "engine/base/Math.h"
#include "table/CardType.h"

namespace game {

class Card;

class SpecialCards {
 public:
  static constexpr int kCoinCardGold = 50;
  static constexpr float kCoinShrinkSeconds = 0.5f;
  static constexpr int kHitPoints = 100;
  static constexpr float kSafeAfterLoad = 2.0f;
  static constexpr float kHitFadeSeconds = 1.0f;
  static constexpr float kHitTimerSeconds = 1.5f;
  static constexpr float kCutFallAfter = 1.0f;
  static constexpr float kCutFallSeconds = 0.01f;
  static constexpr float kCutFallTo = -1000.0f;
  static constexpr float kWildGrowSeconds = 0.5f;
  static constexpr float kWildTurnAfter = 0.5f;
  static constexpr float kWildTurnSeconds = 1.5f;
  static constexpr float kWildTurn = 1440.0f;
  static constexpr float kWildShrinkSeconds = 1.5f;
  static constexpr int kArrowOffsetOne = 130;
  static constexpr int kArrowOffsetMore = 260;

  // Card::CheckSpecialCards: true when the card acted on the click.
  static bool Click(Card& card);
  static void ExplodeBomb(Card& bomb);
  static void LaunchRocket(Card& rocket);
  static void Hit(Card& card, float delay);
  static void MoveWildCardToPowerUp(Card& card, bool showUseDialog);
  // A click on a table card while the sword aims.
  static void SwordCut(Card& card);

 private:
  static void CollectCoin(Card& card);
  // Records a coin, joker or power-up card taken from the table as found.
  static void RecordFound(const Card& card);
};

}  // namespace game
