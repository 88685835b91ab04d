/*
 * Registers the save probes once over a callback that returns a pointer, then reads them as text
 * in three states: no record, a record without an active profile, and an active second profile.
 * The callback captures the pointer by reference, so later reads follow changes to it and to the
 * record without a second registration.
 */
#include <gtest/gtest.h>

#include "core/SaveProbes.h"
#include "engine/script/ProbeRegistry.h"

namespace game {
namespace {

TEST(SaveProbesTest, ProbesReadTheActiveProfileWithoutChangingIt) {
  SaveData data;
  const SaveData* source = nullptr;
  eng::ProbeRegistry probes;
  SaveProbes::Register(probes, [&source] { return source; });
  EXPECT_EQ(probes.Read("profiles.count"), "0");
  EXPECT_EQ(probes.Read("player.name"), "");

  source = &data;
  data.playerList.emplace_back("Ana", 1);
  data.playerList.emplace_back("Bea", 1);
  EXPECT_EQ(probes.Read("profiles.count"), "2");
  EXPECT_EQ(probes.Read("player.gold"), "");  // no active profile
  EXPECT_EQ(probes.Read("level.1.locked"), "");

  data.ActivePlayerIndex = 1;
  PlayerSaveData& p = data.playerList[1].SaveData;
  p.SetGold(300);
  p.Level(1).Stars = 3;
  p.Level(1).Completed = true;
  p.Level(2).Locked = false;
  p.Level(2).Stars = 2;
  p.UnlockedLevel = 2;
  p.ActiveLevel = 2;
  const struct {
    const char* probe;
    const char* value;
  } expected[] = {
      {"player.name", "Bea"},         {"player.gold", "300"},     {"player.activelevel", "2"},
      {"player.unlocked", "2"},       {"player.stars", "3"},      {"level.1.stars", "3"},
      {"level.1.completed", "true"},  {"level.1.locked", "true"}, {"level.2.locked", "false"},
      {"level.2.completed", "false"}, {"level.2.stars", "2"},     {"level.100.locked", "true"},
      {"level.100.stars", "0"},
  };
  for (const auto& e : expected) EXPECT_EQ(probes.Read(e.probe), e.value) << e.probe;
  // Level(1) and Level(2) account for both entries; reading level.100 has to answer with defaults
  // and add no third.
  EXPECT_EQ(p.Progress.size(), 2u);
  EXPECT_FALSE(probes.Has("level.101.stars"));
}

}  // namespace
}  // namespace game
