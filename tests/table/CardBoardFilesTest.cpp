/*
 * Checks how the board reads and writes level files: a configuration for each level and a layout
 * for each round. Reading tests call PreLoadLevel or open a prepared level, then look at the
 * rounds and the configuration kept on the board. Writing tests change the data folder's levels
 * folder and read the files back as text or JSON. Most start from kNoSuchLevel, to have a board
 * without a dealt level.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/data/Json.h"
#include "table/TableTest.h"

namespace test {
namespace {

// A file that can't be opened gives an empty string, so a comparison with expected text fails
// instead of throwing.
std::string Slurp(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void Write(const std::filesystem::path& file, const std::string& text) {
  // A fresh data folder may have no levels folder yet. The stream below is a temporary, closed at
  // the end of its statement, so the text is on disk before the board looks for it.
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

class CardBoardFiles : public TableTest {};

TEST_F(CardBoardFiles, ScanStopsAtTheFirstMissingRound) {
  Open(kNoSuchLevel);
  board().PreLoadLevel(904);
  EXPECT_EQ(board().LevelA.Mesa.size(), 3u);
  EXPECT_EQ(board().LevelB.Mesa.size(), 4u);
  // A Background of -1 marks a round that wasn't loaded.
  EXPECT_EQ(board().LevelC.Background, -1);
  EXPECT_EQ(board().LevelD.Background, -1) << "round d lies after the missing c";
  EXPECT_EQ(board().Config.Score1Star, 1234);
  EXPECT_TRUE(board().Config.CanCalculateScore);
  EXPECT_TRUE(board().Config.Tasks.ClearAllCards);
  // A configuration that was read doesn't take on the requested level number, unlike the default
  // one used when reading fails.
  EXPECT_EQ(board().Config.Level, -1);
}

TEST_F(CardBoardFiles, LevelsBelowOneReadLevelOne) {
  UseShippedData();
  for (int level : {0, -3}) {
    Open(kNoSuchLevel);
    board().PreLoadLevel(level);
    EXPECT_EQ(board().Config.Level, 1) << level;
    EXPECT_EQ(board().LevelA.Mesa.size(), 20u) << level;
    EXPECT_EQ(board().LevelB.Mesa.size(), 20u) << level;
  }
}

TEST_F(CardBoardFiles, BrokenLayoutIsLoggedAndMissing) {
  for (int level : {905, 906}) {
    Open(level);
    EXPECT_TRUE(driver.Logged("Error Loading Level - ")) << level;
    // The message's fixed part is the same for both levels; the number ties it to this one.
    EXPECT_TRUE(driver.Logged(std::to_string(level))) << level;
    EXPECT_TRUE(board().Mesa.empty()) << level;
    EXPECT_TRUE(board().Deck.empty()) << level;
    EXPECT_FALSE(board().Load(level, "", true));
  }
}

TEST_F(CardBoardFiles, BrokenConfigurationFallsBackToTheDefault) {
  Open(907);
  EXPECT_TRUE(driver.Logged("907.cfg"));
  // The default configuration carries the level number and zero thresholds. The layout is read
  // separately, so the three cards are still dealt.
  EXPECT_EQ(board().Config.Level, 907);
  EXPECT_EQ(board().Config.Score1Star, 0);
  EXPECT_EQ(board().Mesa.size(), 3u);
}

TEST_F(CardBoardFiles, EditorReadsAndRenamesAnOldConfiguration) {
  Open(kNoSuchLevel);
  const auto dir = driver.dataDir() / "levels";
  // The old name lacks the final .txt. Reading it in editor mode moves the file to the new name
  // with its text unchanged.
  Write(dir / "007.cfg", R"({"Score1Star":77})");
  Write(dir / "007.txt", R"({"Background":2,"Mesa":[]})");
  game::CardBoard::TestingFromEditor = true;
  board().PreLoadLevel(7);
  EXPECT_EQ(board().Config.Score1Star, 77);
  EXPECT_FALSE(std::filesystem::exists(dir / "007.cfg"));
  EXPECT_EQ(Slurp(dir / "007.cfg.txt"), R"({"Score1Star":77})");
  EXPECT_EQ(board().LevelA.Background, 2);

  board().PreLoadLevel(8);
  EXPECT_EQ(board().Config.Level, 8) << "a missing editor configuration is a default one for the level";
}

TEST_F(CardBoardFiles, SaveWritesRoundsAndSums) {
  Open(kNoSuchLevel);
  game::CardBoard& b = board();
  b.Level = 7;
  // Fills the table with distinct faces, suit by suit: 20 cards are 1 to 13 of the first suit and
  // 1 to 7 of the second. The bomb and the key come on top, to show that they aren't counted.
  auto table = [&](int ordinary) {
    b.RemoveAllCards(false);
    for (int i = 0; i < ordinary; ++i) Add(game::CardPosition::Mesa, i % 13 + 1, static_cast<game::Naipe>(i / 13));
    Add(game::CardPosition::Mesa, -1, game::Naipe::Club, game::CardType::Bomb);
    Add(game::CardPosition::Mesa, -1, game::Naipe::Club, game::CardType::Key);
  };
  const auto dir = driver.dataDir() / "levels";
  // Reads level 7's file anew on each call, so every check sees the latest save.
  auto config = [&] {
    eng::Json json;
    EXPECT_TRUE(eng::ParseJson(Slurp(dir / "007.cfg.txt"), json, nullptr));
    return json;
  };

  b.SubLevel = "";
  table(20);
  ASSERT_TRUE(b.Save());
  b.SubLevel = "b";
  table(18);
  ASSERT_TRUE(b.Save());
  EXPECT_EQ(config()["Levels"].dump(), R"([{"Cards":20,"Level":"7"},{"Cards":18,"Level":"7b"}])");
  EXPECT_EQ(config()["TotalCards"], 38);
  // Saving a round again must replace its entry, not add one: the total goes from 20 + 18 = 38 to
  // 20 + 15 = 35.
  table(15);
  ASSERT_TRUE(b.Save());
  EXPECT_EQ(config()["Levels"].dump(), R"([{"Cards":20,"Level":"7"},{"Cards":15,"Level":"7b"}])");
  EXPECT_EQ(config()["TotalCards"], 35);
  EXPECT_EQ(config()["Level"], 7);

  eng::Json layout;
  ASSERT_TRUE(eng::ParseJson(Slurp(dir / "007b.txt"), layout, nullptr));
  ASSERT_EQ(layout.size(), 2u);
  EXPECT_EQ(layout.begin().key(), "Background");
  // The layout holds all cards, 15 ordinary ones and the two special ones, in table order, so the
  // key is at index 16.
  ASSERT_EQ(layout["Mesa"].size(), 17u);
  EXPECT_EQ(layout["Mesa"][0]["CardNumber"], b.Mesa[0]->Info.CardNumber);
  EXPECT_EQ(layout["Mesa"][16]["CardType"], static_cast<int>(game::CardType::Key));

  b.Level = 8;
  table(5);
  ASSERT_TRUE(b.Save());
  EXPECT_EQ(config()["TotalCards"], 35) << "level 7's file is untouched";
  eng::Json eight;
  ASSERT_TRUE(eng::ParseJson(Slurp(dir / "008.cfg.txt"), eight, nullptr));
  // SubLevel is still "b", and only the saved round is listed: level 7's entries mustn't leak into
  // level 8's file.
  EXPECT_EQ(eight["Levels"].dump(), R"([{"Cards":5,"Level":"8b"}])");
}

}  // namespace
}  // namespace test
