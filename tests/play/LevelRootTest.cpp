#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/FolderLock.h"
#include "core/Main.h"
#include "engine/core/SceneManager.h"
#include "engine/net/Analytics.h"
#include "engine/ui/Text.h"
#include "play/LevelTest.h"
#include "play/PlayLog.h"
#include "play/formLevelCompleted.h"
#include "play/formLevelFailed.h"
#include "ui/formError.h"

namespace test {
namespace {

// A level started from the command line: the level scene makes the root,
// which reads the save in the driver's data folder.
class LevelRoot : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    UseShippedData();
    game::RootSetup& services = driver.services().root;
    services.saveFolder = driver.dataDir() / "save";
    services.shareFolder = MARIGOLD_SHIPPED_DATA;
    services.analytics = analytics;
    services.systemLanguage = [] { return std::string("English"); };
    driver.services().levelMakesRoot = true;
  }
  std::shared_ptr<eng::RecordingAnalytics> analytics = std::make_shared<eng::RecordingAnalytics>();
};

TEST_F(LevelRoot, ACommandLineLevelPlaysForANewProfileAndRecordsTheResult) {
  Open(2);
  ASSERT_NE(game::Main::main, nullptr);
  game::Player* player = game::Main::main->player();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->SaveData.Name, "Player");
  EXPECT_EQ(player->SaveData.ActiveLevel, 2);
  EXPECT_EQ(player->SaveData.ActiveLevelFileName, 2);
  EXPECT_TRUE(player->SaveData.Level(2).Played);
  EXPECT_EQ(analytics->Count("LevelPlayed 2"), 1);
  EXPECT_EQ(level().labelLevel->text(), "Level 2");
  EXPECT_EQ(level().labelGold->text(), "0");

  ClearTable();
  ASSERT_GE(SecondsUntil([&] { return level().dialogLevelCompleted->Shown == 1; }), 0);
  EXPECT_EQ(driver.Probe("dialog.top"), "formLevelCompleted");
  EXPECT_EQ(analytics->Count("LevelCompleted 2"), 1);
#ifndef NDEBUG
  // Debug builds log the run.
  std::ifstream log(std::filesystem::path(game::Main::main->SaveFolder) / game::PlayLog::kFileName);
  std::string header, line, more;
  std::getline(log, header);
  std::getline(log, line);
  EXPECT_EQ(header, game::PlayLog::kHeader);
  EXPECT_EQ(line.rfind("Player;1;2;2;", 0), 0u) << line;
  EXPECT_FALSE(std::getline(log, more));
#endif
  // The result is recorded 0.6 s after the dialog was asked for.
  EXPECT_EQ(player->SaveData.ActiveLevel, 2);
  driver.Run(game::formLevelCompleted::kStarsAfter + 0.05);
  EXPECT_EQ(player->SaveData.ActiveLevel, 3);
  EXPECT_TRUE(player->SaveData.Level(2).Completed);

  // The gold counter follows the profile's gold.
  player->SaveData.SetGold(250);
  EXPECT_EQ(level().labelGold->text(), "250");

  ASSERT_TRUE(driver.Click("btContinue"));
  driver.Run(1);
  EXPECT_EQ(driver.Probe("scene"), "map");
  // Leaving the level saved it.
  EXPECT_EQ(driver.Probe("saved.level.2.completed"), "true");
  EXPECT_EQ(driver.Probe("saved.level.3.locked"), "false");
  EXPECT_EQ(driver.Probe("saved.unlocked"), "3");
}

TEST_F(LevelRoot, CheatKeysAddGoldAndClearTheTable) {
  driver.services().root.config.CheatMode = true;
  Open(2);
  game::Player* player = game::Main::main->player();
  ASSERT_NE(player, nullptr);
  driver.Press("G");
  driver.RunFrames(2);
  EXPECT_EQ(player->SaveData.Gold, 100);
  EXPECT_EQ(level().labelGold->text(), "100");
  driver.Press("N");
  driver.RunFrames(2);
  EXPECT_TRUE(board().Mesa.empty());
  EXPECT_EQ(stats().Score, 0) << "cards taken by the key score nothing";
  ASSERT_GE(SecondsUntil([&] { return level().dialogLevelCompleted->Shown == 1; }), 0);
}

// The back and confirm keys in each of the level's dialogs: the dialog is
// gone and the scene is the one its button leads to.
struct LevelKeyCase {
  const char* what;
  const char* dialog;
  const char* key;
  const char* leadsTo;
};

class LevelDialogKeys : public LevelRoot, public ::testing::WithParamInterface<LevelKeyCase> {};

TEST_P(LevelDialogKeys, PressTheDialogsButton) {
  const LevelKeyCase& c = GetParam();
  const std::string dialog = c.dialog;
  Open(2);
  if (dialog == "formMenu") {
    ASSERT_TRUE(driver.Click("btMenu"));
  } else if (dialog == "formLevelFailed") {
    level().EndTurn();
  } else {
    ClearTable();
  }
  ASSERT_GE(SecondsUntil([&] { return driver.Probe("dialog.top") == dialog; }), 0);
  driver.Run(1);
  driver.Press(c.key);
  driver.Run(1);
  // The dialog is gone (the map may show its own help by then).
  EXPECT_NE(driver.Probe("dialog.top"), dialog);
  EXPECT_EQ(driver.Probe("scene"), c.leadsTo);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, LevelDialogKeys,
    ::testing::Values(LevelKeyCase{"PauseEscapeResumes", "formMenu", "Escape", "level"},
                      LevelKeyCase{"PauseReturnResumes", "formMenu", "Return", "level"},
                      LevelKeyCase{"CompletedReturnContinues", "formLevelCompleted", "Return", "map"},
                      LevelKeyCase{"CompletedEscapeContinues", "formLevelCompleted", "Escape", "map"},
                      LevelKeyCase{"FailedReturnRetries", "formLevelFailed", "Return", "level"},
                      LevelKeyCase{"FailedEscapeGoesToTheMap", "formLevelFailed", "Escape", "map"}),
    [](const auto& info) { return std::string(info.param.what); });

// The last play's points are still flying when the table is cleared (level 1
// scores no leftover stock): the level ends once they have landed, and the
// dialog shows and records the final score and the star those points cross.
TEST_F(LevelRoot, TheCompletionCountsThePointsStillFlying) {
  driver.services().root.shareFolder = share.path();
  std::filesystem::create_directories(share.path() / "lang");
  std::filesystem::copy_file(std::filesystem::path(MARIGOLD_SHIPPED_DATA) / "lang" / "tasks.tsv",
                             share.path() / "lang" / "tasks.tsv");
  // No objective: the only points are the last play's.
  WriteConfig(1, R"({"ClearAllCards":false})", 50, 1000, 2000);
  WriteRound(1, "", Row({5}));
  Open(1);
  // A player who has seen the hints of the first level and the first star.
  game::PlayerHelp& seen = game::Main::main->player()->SaveData.PlayerHelp;
  seen.HelpLowerHigherCard = seen.GoldenSkull = true;
  PlayNumber(5);
  ASSERT_GE(SecondsUntil([&] { return level().dialogLevelCompleted->Shown == 1; }), 0);
  EXPECT_EQ(stats().Score, 100);
  EXPECT_EQ(level().dialogLevelCompleted->labelScore->text(), "Score: 100");
  EXPECT_EQ(stats().TotalStars, 1);
  const float clock = board().PlayingTickCount;
  driver.Run(game::formLevelCompleted::kStarsAfter + 0.05);
  const game::Player* player = game::Main::main->player();
  ASSERT_NE(player, nullptr);
  const game::LevelProgress* progress = player->SaveData.FindLevel(1);
  ASSERT_NE(progress, nullptr);
  EXPECT_TRUE(progress->Completed);
  EXPECT_EQ(progress->Stars, 1) << "the star crossed by the last play";
  EXPECT_FLOAT_EQ(progress->Time, clock) << "the play clock when the dialog opened, not the time since the start";
  ASSERT_TRUE(driver.Click("btContinue"));
  driver.Run(1);
  EXPECT_EQ(driver.Probe("saved.level.1.stars"), "1");
}

// A level whose first round is missing or cannot be read is not a won
// level: the error dialog says so, its button goes back to the map, and the
// save records nothing of it.
TEST_F(LevelRoot, ALevelThatCannotBeReadIsToldAndRecordsNothing) {
  driver.services().root.shareFolder = share.path();
  const std::string card = R"({"CardType":0,"CardNaipe":0,"Flipped":true,"Position":{"x":0,"y":0,"z":-1},)";
  struct Case {
    const char* what;
    std::string layout;  // "" writes no file
  };
  const Case cases[] = {
      {"missing", ""},
      {"not JSON", R"({"Background":1,"Mesa":[{"CardType":0,)"},
      {"a fixed card numbered 2147483647",
       R"({"Background":1,"Mesa":[)" + card + R"("CardNumber":2147483647,"FixedCard":true}]})"},
  };
  int level = 60;
  for (const Case& c : cases) {
    ++level;
    if (!c.layout.empty()) Write(game::CardBoard::LevelName(level), c.layout);
    driver.services().level.Ask(level);
    ASSERT_TRUE(driver.Load(game::kLevelSceneName));
    driver.Run(3);
    EXPECT_EQ(driver.Probe("dialog.top"), "formError") << c.what;
    EXPECT_EQ(driver.Probe("level.playing"), "false") << c.what;
    EXPECT_EQ(driver.Probe("table.count"), "0") << c.what;
    const game::Player* player = game::Main::main->player();
    ASSERT_NE(player, nullptr);
    const game::LevelProgress* progress = player->SaveData.FindLevel(level);
    EXPECT_FALSE(progress && (progress->Played || progress->Completed)) << c.what;
    EXPECT_EQ(analytics->Count("LevelPlayed " + std::to_string(level)), 0) << c.what;

    ASSERT_TRUE(driver.Click("btOk")) << c.what;
    driver.Run(2);
    EXPECT_EQ(driver.Probe("scene"), "map") << c.what;
    EXPECT_NE(driver.Probe("saved.level." + std::to_string(level) + ".completed"), "true") << c.what;
    EXPECT_NE(driver.Probe("saved.unlocked"), std::to_string(level + 1)) << c.what;
  }
}

// A second copy of the game started on a level while another holds the
// saves: it says so plainly, plays nothing, writes nothing, and its OK closes
// the game.
TEST_F(LevelRoot, ASecondCopyOnTheSameSavesSaysSoAndClosesWithoutPlaying) {
  const auto saves = driver.dataDir() / "save";
  std::filesystem::create_directories(saves);
  game::FolderLock other;
  ASSERT_EQ(other.Take(saves, nullptr), game::FolderLock::Result::Taken);
  driver.services().level.Ask(2);
  ASSERT_TRUE(driver.Load(game::kLevelSceneName));
  driver.Run(3);
  EXPECT_EQ(driver.Probe("dialog.top"), "formError");
  EXPECT_EQ(level().dialogError->message->text(),
            "The game is already running. Close the other copy, then start the game again.");
  EXPECT_EQ(driver.Probe("level.playing"), "false");
  EXPECT_EQ(driver.Probe("table.count"), "0");
  EXPECT_EQ(analytics->Count("LevelPlayed 2"), 0);
  EXPECT_FALSE(driver.engine().quitRequested());

  ASSERT_TRUE(driver.Click("btOk"));
  driver.RunFrames(1);
  EXPECT_TRUE(driver.engine().quitRequested());
  EXPECT_FALSE(std::filesystem::exists(saves / "save.sav"));
}

}  // namespace
}  // namespace test
