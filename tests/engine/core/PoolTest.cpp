/*
 * Exercises a spawn pool fed by a prefab whose component counts its spawns and despawns. The
 * fixture preloads three cards, and the tests then see parked ones reused, new ones made when none
 * are left, and delayed despawns. An unknown entry name or an object from elsewhere leaves a log
 * entry and changes nothing.
 */
#include "engine/core/Pool.h"

#include <gtest/gtest.h>

#include "CoreTestScene.h"

namespace {

class PoolCounter : public eng::Component {
 public:
  int spawned = 0, despawned = 0;
  void OnSpawned() override { ++spawned; }
  void OnDespawned() override { ++despawned; }
};

struct PoolFixture : coretest::EngineWithScene {
  eng::SpawnPool* pool = nullptr;
  PoolFixture() {
    engine.prefabs().Register("Prefabs/Card", [](eng::Scene& s, eng::Transform* parent) {
      auto* g = s.CreateObject("Card", parent);
      g->AddComponent<PoolCounter>();
      return g;
    });
    // This object's name is the key under which the pool is looked up.
    auto* holder = Create("level");
    pool = holder->AddComponent<eng::SpawnPool>();
    pool->AddEntry("Card", "Prefabs/Card", 3);
  }
};

TEST(Pool, SpawnReusesParkedInstancesAndCallsHandlers) {
  PoolFixture f;
  EXPECT_EQ(f.engine.pools().Get("level"), f.pool);
  EXPECT_EQ(f.pool->CountParked("Card"), 3);
  auto* a = f.pool->Spawn("Card", {10, 0, 0});
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->activeInHierarchy());
  EXPECT_EQ(a->transform().position(), (eng::Vec3{10, 0, 0}));
  EXPECT_EQ(a->GetComponent<PoolCounter>()->spawned, 1);
  EXPECT_EQ(f.pool->CountParked("Card"), 2);
  EXPECT_TRUE(f.pool->IsSpawned(a));
  f.pool->Despawn(a);
  EXPECT_FALSE(a->activeInHierarchy());
  EXPECT_EQ(a->GetComponent<PoolCounter>()->despawned, 1);
  EXPECT_EQ(f.pool->Spawn("Card"), a) << "the parked instance comes back";
  // One card is out and two are parked here, so the last two of these four have to be newly made:
  // 1 + 4 = 5.
  for (int i = 0; i < 4; ++i) f.pool->Spawn("Card");
  EXPECT_EQ(f.pool->CountSpawned("Card"), 5) << "the pool grows past its preload";
}

TEST(Pool, DelayedDespawnUnknownEntriesAndForeignObjects) {
  PoolFixture f;
  eng::LogCapture logs;
  auto* a = f.pool->Spawn("Card");
  f.pool->Despawn(a, 0.5f);
  // 29 frames make 0.483 s, just short of the delay, and the two further ones pass it.
  f.Frames(29);
  EXPECT_TRUE(a->activeInHierarchy());
  f.Frames(2);
  EXPECT_FALSE(a->activeInHierarchy());
  EXPECT_EQ(f.pool->Spawn("Nope"), nullptr);
  EXPECT_TRUE(logs.Contains("Nope"));
  auto* stranger = f.Create("stranger");
  f.pool->Despawn(stranger);
  EXPECT_TRUE(stranger->activeInHierarchy());
  EXPECT_TRUE(logs.Contains("stranger"));
}

}  // namespace
