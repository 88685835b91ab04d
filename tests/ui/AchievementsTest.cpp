// The achievement registry on the live root: records and targets, the
// recomputed progress, and the banners the two-second check opens.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/MainFixture.h"
#include "core/Player.h"
#include "engine/ui/Image.h"
#include "ui/Achievement.h"
#include "ui/Achievements.h"
#include "ui/Dialogs.h"
#include "ui/formError.h"

namespace game::test {
namespace {

// The numbers in the names wrap after 58 and carry no leading zero: index 57 gives achiev_58 and
// index 58 gives achiev_1 again.
std::vector<AchievementSave> Named(int count, int qtdeMax) {
  std::vector<AchievementSave> list(count);
  for (int i = 0; i < count; ++i) {
    list[i].Name = "achiev_" + std::to_string(i % 58 + 1);
    list[i].QtdeMax = qtdeMax;
  }
  return list;
}

// The doubled list holds 116 records, the first 58 with target 3 and the rest with target 7. One
// lookup returns 7 and leaves 58 records, so it cleans the whole list and not just the name asked
// for.
TEST(AchievementRecordsTest, LookupMakesMissingRecordsAndKeepsTheSecondCopyOfADoubledList) {
  std::vector<AchievementSave> doubled = Named(58, 3);
  for (AchievementSave& copy : Named(58, 7)) doubled.push_back(copy);
  EXPECT_EQ(Achievements::GetAchievementSave(doubled, "achiev_5", 1).QtdeMax, 7);
  EXPECT_EQ(doubled.size(), 58u);

  std::vector<AchievementSave> list;
  Achievements::GetAchievementSave(list, "achiev_02", 4);
  EXPECT_EQ(Achievements::GetAchievementSave(list, "achiev_02", 9).QtdeMax, 4);
  Achievements::StartAchievements(list);
  ASSERT_EQ(list.size(), 58u);
  EXPECT_EQ(list[0].QtdeMax, 4);
  EXPECT_EQ(list[1].Name, "achiev_01");
  EXPECT_EQ(list[1].QtdeMax, 10);
  EXPECT_EQ(list[8].QtdeMax, 300);
  EXPECT_EQ(list[57].Name, "achiev_58");
  EXPECT_EQ(list[57].QtdeMax, 20);
}

// SetQtde takes the new total, not an increase: the steps 2 and 4 end at 4, not 6. A total past
// the target of 5 is stored as 5, and a later 0 cannot undo a completed record.
TEST(AchievementRecordsTest, ProgressCompletesAtTheTargetAndThenNeverChanges) {
  struct Case {
    std::vector<int> steps;
    bool banner;
    int qtde;
    bool completed, pending;
  };
  const std::vector<Case> cases = {
      {{2, 4}, true, 4, false, false},  // below the target
      {{2, 9}, true, 5, true, true},    // past it: kept at the target
      {{5, 0}, true, 5, true, true},    // completed is final
      {{5}, false, 5, true, false},     // an edition whose store shows its own notice
  };
  for (const Case& c : cases) {
    AchievementSave record;
    record.QtdeMax = 5;
    for (int step : c.steps) record.SetQtde(step, c.banner);
    EXPECT_EQ(record.Qtde, c.qtde);
    EXPECT_EQ(record.Completed, c.completed);
    EXPECT_EQ(record.JustCompleted, c.completed);
    EXPECT_EQ(record.NeedShowAchievementUnlocked, c.pending);
  }
}

class AchievementsTest : public MainFixture {
 protected:
  // Step of the polling in UntilBanner. A measured wait can be one step late, which is why the
  // limits below are 2.05 and 1.05 instead of 2 and 1.
  static constexpr double kTick = 0.05;
  Achievements& registry() { return driver.services().achievements; }
  Player& AddPlayer(Main& root) {
    root.SaveData.playerList.emplace_back("Ada");
    root.SaveData.ActivePlayerIndex = 0;
    return root.SaveData.playerList.back();
  }
  // Starts the root and lets the start screens settle with no dialog open.
  Main& StartQuiet() {
    Main& root = Start();
    driver.Run(12);
    Dialogs::CloseModals();
    driver.Run(1);
    return root;
  }
  // Runs until the banner shows something or `seconds` pass; the time that took.
  double UntilBanner(double seconds) {
    // The probe is read before each step, so a banner already up gives 0. A result near the limit
    // can mean that none came; callers check the probe for the outcome.
    double waited = 0;
    for (; waited < seconds && driver.Probe("achiev.banner").empty(); waited += kTick) driver.Run(kTick);
    return waited;
  }
};

TEST_F(AchievementsTest, AComboOf20ShowsItsBannerAtTheNextCheckOnceNoDialogIsOpen) {
  Main& root = Start();
  formError::Show("busy");
  driver.Run(0.5);
  // The record counts as done at once, 1/1, while formError is open; only the banner is held back,
  // here through 4 s and so past at least one two-second check.
  registry().SetDone("achiev_02");
  EXPECT_EQ(driver.Probe("achiev.achiev_02"), "1/1");
  driver.Run(4);
  EXPECT_EQ(driver.Probe("achiev.banner"), "");

  root.formError->SetActive(false);
  Dialogs::CloseModals();
  EXPECT_LE(UntilBanner(3), 2.05);
  EXPECT_EQ(driver.Probe("achiev.banner"), "achiev_02");
  EXPECT_TRUE(std::find(driver.sounds().begin(), driver.sounds().end(), "sfx_achievementunlocked") !=
              driver.sounds().end());
  ASSERT_FALSE(analytics->Events().empty());
  EXPECT_EQ(analytics->Events().back().name, "Achievement Unlocked");
  EXPECT_EQ(analytics->Events().back().values.at("Achievement"), "achiev_02");
}

TEST_F(AchievementsTest, TwoAchievementsShowTwoBannersOneAfterTheOther) {
  StartQuiet();
  registry().SetDone("achiev_07");
  registry().ItemFound("object_06");
  UntilBanner(3);
  EXPECT_EQ(driver.Probe("achiev.banner"), "achiev_07");
  // The banner was seen at most one step after it opened; it is still up 8.9 s later and gone
  // after 9.1 s, so it stays for about nine seconds.
  driver.Run(8.9);
  EXPECT_EQ(driver.Probe("achiev.banner"), "achiev_07");
  driver.Run(0.2);
  EXPECT_EQ(driver.Probe("achiev.banner"), "");
  // With a check every 2 s, a banner opened at 0 s and gone at 9 s leaves the next one to the
  // check at 10 s, about a second later.
  EXPECT_LE(UntilBanner(3), 1.05);
  EXPECT_EQ(driver.Probe("achiev.banner"), "achiev_24");
}

TEST_F(AchievementsTest, RecomputedProgressFollowsTheActivePlayer) {
  Main& root = Start();
  Player& player = AddPlayer(root);
  for (int level : {1, 2, 5, 7}) {
    player.SaveData.Level(level).Completed = true;
    player.SaveData.Level(level).Stars = level == 7 ? 2 : 3;
  }
  // achiev_12 follows this value, not the number of completed levels: 8 gives 7 of 50. The stars
  // add up to 3 + 3 + 3 + 2 = 11 for achiev_03, and the three levels with three stars count for
  // achiev_01.
  player.SaveData.UnlockedLevel = 8;
  registry().AddLevelInaRow();
  registry().AddLevelInaRow();
  registry().CheckAchievementsCompleted();
  EXPECT_EQ(driver.Probe("achiev.achiev_01"), "3/10");
  EXPECT_EQ(driver.Probe("achiev.achiev_03"), "11/150");
  EXPECT_EQ(driver.Probe("achiev.achiev_11"), "2/15");
  EXPECT_EQ(driver.Probe("achiev.achiev_12"), "7/50");
  player.SaveData.Ending = true;
  registry().CheckAchievementsCompleted();
  EXPECT_EQ(driver.Probe("achiev.achiev_58"), "20/20");
}

TEST_F(AchievementsTest, ThePortalEditionCompletesRecordsWithoutBanners) {
  driver.services().root.config.Publisher = Publisher::DesktopPortal;
  Start();
  EXPECT_FALSE(registry().JustCompleted());
  registry().SetDone("achiev_14");
  driver.Run(5);
  EXPECT_EQ(driver.Probe("achiev.achiev_14"), "1/1");
  EXPECT_EQ(driver.Probe("achiev.banner"), "");
  EXPECT_TRUE(registry().JustCompleted());
}

TEST_F(AchievementsTest, OpeningTheScreenClearsTheNewMarks) {
  Start();
  // Ten at once reaches this record's target, which sets the new mark that Show clears.
  registry().Add("achiev_16", 10);
  EXPECT_TRUE(registry().JustCompleted());
  registry().Show();
  EXPECT_FALSE(registry().JustCompleted());
  driver.Run(1.5);
  eng::GameObject* row = driver.Find("Achievement 16");
  ASSERT_NE(row, nullptr);
  EXPECT_LT(row->GetComponent<Achievement>()->Fundo->color().r, 0.8f);
  EXPECT_TRUE(row->GetComponent<Achievement>()->Check->activeInHierarchy());
  eng::GameObject* pending = driver.Find("Achievement 15");
  ASSERT_NE(pending, nullptr);
  EXPECT_FALSE(pending->GetComponent<Achievement>()->Check->activeInHierarchy());
  EXPECT_EQ(pending->GetComponent<Achievement>()->Fundo->color().r, 1.0f);
}

}  // namespace
}  // namespace game::test
