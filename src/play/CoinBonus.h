#pragma once
// Flying coins: an award of gold is split over five coins that fly on a
// curved path to the gold counter, each paying its share when it lands.
// TotalCoinBonus counts the coins in flight across the whole run.

#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace game {

class CoinBonus : public eng::Component {
 public:
  static constexpr const char* kPoolEntry = "CoinBonus";
  static constexpr const char* kPrefab = "Prefabs/Level/CoinBonus";
  static constexpr int kCoins = 5;
  static constexpr float kCoinStep = 0.2f;
  static constexpr float kPathSeconds = 1.5f;
  static constexpr float kGrowSeconds = 0.6f;
  static constexpr float kShrinkAfter = 1.2f;
  static constexpr float kShrinkTo = 0.3f;
  static constexpr float kShrinkSeconds = 0.3f;
  static constexpr int kWobble = 100;

  int Value = 0;
  static int TotalCoinBonus;

  // Awards `_value` gold as five coins from `_pos`; false without a pool.
  static bool Spawn(int _value, eng::Vec3 _pos);
  // Where coins fly to: the gold counter's world position.
  static eng::Vec3 Target();

  void Play(int value, float delay);

  void OnSpawned() override;
  void OnDespawned() override;

 private:
  void Arrive();
};

}  // namespace game
