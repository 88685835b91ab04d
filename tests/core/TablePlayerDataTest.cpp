/*
 * Checks that the table's player data and card look find their source on each call instead of
 * fixing it when built: both objects exist before the root does. Without a root or an active
 * profile, player data falls back to the guest; otherwise reads and writes go to the active
 * profile.
 */
#include <gtest/gtest.h>

#include "core/MainFixture.h"
#include "core/SavedCardLook.h"
#include "core/TablePlayerData.h"

namespace game::test {
namespace {

using TablePlayerDataTest = MainFixture;

TEST_F(TablePlayerDataTest, TheTableReadsAndKeepsTheActiveProfileOfTheRoot) {
  TablePlayerData player;
  SavedCardLook look;
  player.Guest().AddFoundItem("guest-item");
  EXPECT_TRUE(player.HasFoundItem("guest-item")) << "no root: the guest profile";
  EXPECT_EQ(look.FrontDesign(), 1);

  Main& root = Start();
  root.SaveData.playerList.emplace_back("Ana", 1);
  root.SaveData.CardDeck = 3;
  root.SaveData.CardFront = 2;
  root.SaveData.GameLanguage = "German";
  EXPECT_EQ(look.Language(), "German");
  EXPECT_EQ(look.FrontDesign(), 2);
  EXPECT_EQ(look.BackDesign(), 3);

  root.SaveData.ActivePlayerIndex = -1;
  // Comparing addresses shows that the guest's own list is returned, not a copy with equal
  // content.
  EXPECT_EQ(&player.PowerUps(), &player.Guest().PowerUps) << "no active profile: the guest";
  root.SaveData.ActivePlayerIndex = 0;
  PlayerSaveData& ana = root.SaveData.playerList[0].SaveData;
  ana.Boosters.Undo = 4;
  // Items found as guest aren't carried over to Ana.
  EXPECT_FALSE(player.HasFoundItem("guest-item"));
  player.AddFoundItem("12_-240_35_CoinCard");
  EXPECT_TRUE(ana.HasFoundItem("12_-240_35_CoinCard"));
  player.PowerUps().push_back(CardSave{});
  EXPECT_EQ(ana.PowerUps.size(), 1u);
  EXPECT_EQ(player.BoosterCount(game::BoosterType::Undo), 4);
  EXPECT_FALSE(player.FirstMistakeShown());
  player.SetFirstMistakeShown();
  EXPECT_TRUE(ana.PlayerHelp.FirstMistake);
}

}  // namespace
}  // namespace game::test
