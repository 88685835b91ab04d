/*
 * Connects the table's shared hooks to a save record and checks that reads and writes reach the
 * active profile. Without one, the hooks fall back on their own values.
 */
#include <gtest/gtest.h>

#include "core/TableSaveHooks.h"
#include "table/TableHooks.h"

namespace game {
namespace {

TEST(TableSaveHooksTest, TheTableReadsAndKeepsTheActiveProfilesData) {
  SaveData data;
  data.playerList.emplace_back("Ana", 1);
  data.CardDeck = 3;
  data.CardFront = 2;
  data.GameLanguage = "German";
  TableSaveHooks::Connect([&data] { return &data; });
  TableHooks& hooks = TableHooks::Get();

  // No active profile yet: the table's own values.
  EXPECT_EQ(&hooks.PlayerPowerUps(), &hooks.powerUps);
  EXPECT_FALSE(hooks.HasFoundItem("12_-240_35_CoinCard"));

  data.ActivePlayerIndex = 0;
  PlayerSaveData& p = data.playerList[0].SaveData;
  p.AddFoundItem("12_-240_35_CoinCard");
  p.Boosters.Undo = 4;
  p.PlayerHelp.FirstMistake = true;
  EXPECT_TRUE(hooks.HasFoundItem("12_-240_35_CoinCard"));
  EXPECT_FALSE(hooks.HasFoundItem("12_-240_36_CoinCard"));
  // The hook returns a reference to the profile's own list, so the push lands in the save record.
  hooks.PlayerPowerUps().push_back(CardSave{});
  EXPECT_EQ(p.PowerUps.size(), 1u);
  EXPECT_EQ(hooks.UndoBoosters(), 4);
  EXPECT_TRUE(hooks.FirstMistakeShown());
  EXPECT_EQ(hooks.Language(), "German");
  // CardFront and CardDeck hold different values, so a mix-up of front and back would show.
  EXPECT_EQ(hooks.FrontDesign(), 2);
  EXPECT_EQ(hooks.BackDesign(), 3);
  // The connected lambda refers to this test's local data, so the shared hooks must not keep it.
  TableHooks::Reset();
}

}  // namespace
}  // namespace game
