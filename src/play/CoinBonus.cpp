/*
 * Splits a gold award over pooled coins that fly to the gold counter and pay on landing. Spawn
 * takes the coins from the table's pool and starts each with Play; the end of its path calls
 * Arrive, which adds the gold and returns the coin to the pool. The spawn and despawn hooks keep
 * the count of coins in flight.
 */
#include "play/CoinBonus.h"

#include <array>

#include "core/Main.h"
#include "engine/animate/TweenShortcuts.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Pool.h"
#include "engine/tween/Ease.h"
#include "engine/util/Random.h"
#include "play/Level.h"
#include "table/CardBoard.h"

namespace game {

int CoinBonus::TotalCoinBonus = 0;

bool CoinBonus::Spawn(int _value, eng::Vec3 _pos) {
  eng::Engine* engine = CardBoard::instance ? &CardBoard::instance->engine() : nullptr;
  eng::SpawnPool* pool = engine ? engine->pools().Get(CardBoard::kPool) : nullptr;
  // On false no coin was made and no gold will be paid.
  if (!pool || !pool->HasEntry(kPoolEntry)) return false;
  for (int k = 0; k < kCoins; ++k) {
    eng::GameObject* object = pool->Spawn(kPoolEntry, _pos, eng::Quat{});
    // Integer division: 50 gives five coins of 10. A remainder is not paid, so awards should be
    // multiples of five.
    if (auto* coin = object ? object->GetComponent<CoinBonus>() : nullptr)
      coin->Play(_value / kCoins, kCoinStep * static_cast<float>(k));
  }
  return true;
}

eng::Vec3 CoinBonus::Target() {
  Level* level = Level::instance;
  return level && level->GoldCounter ? level->GoldCounter->position() : eng::Vec3{};
}

void CoinBonus::OnSpawned() { ++TotalCoinBonus; }

void CoinBonus::OnDespawned() {
  --TotalCoinBonus;
  // Stops the old flight, so a reused coin does not inherit it.
  engine().tweens().Kill(eng::TweenKey(transform()));
}

void CoinBonus::Play(int value, float delay) {
  Value = value;
  eng::Transform& t = transform();
  t.SetLocalScale({0, 0, 1});
  const eng::Vec3 from = t.position();
  const eng::Vec3 to = Target();
  eng::Vec3 middle = (from + to) * 0.5f;
  middle.x += static_cast<float>(eng::Random::Range(-kWobble, kWobble - 1));
  middle.y += static_cast<float>(eng::Random::Range(-kWobble, kWobble - 1));
  middle.z = 0;
  const std::array<eng::Vec3, 3> path{from, middle, to};
  // The delay lengthens the flight instead of postponing it: all coins leave together, and the
  // fifth, with 4 * 0.2 = 0.8 seconds extra, lands last.
  eng::DOPath(t, path, delay + engine().tweens().motion().FlightSeconds(kPathSeconds))
      .SetEase(eng::Ease::InOutSine)
      .OnComplete([this] { Arrive(); });
  eng::DOScale(t, 1.0f, kGrowSeconds).SetEase(eng::Ease::OutBack);
  // Starts at 1.2 seconds at the earliest, after the 0.6 second growth, so the two scale tweens do
  // not overlap.
  eng::DOScale(t, kShrinkTo, kShrinkSeconds).SetDelay(delay + kShrinkAfter).SetEase(eng::Ease::OutBack);
}

void CoinBonus::Arrive() {
  const int value = Value;
  // Cleared before paying, so the same share cannot be added twice.
  Value = 0;
  if (Main::main)
    if (Player* player = Main::main->player()) player->SaveData.AddGold(value);
  engine().audio().Play("sfx-coins");
  if (eng::SpawnPool* pool = engine().pools().Get(CardBoard::kPool)) pool->Despawn(&gameObject());
}

}  // namespace game
