/*
 * Checks how the board reads and writes its level files: the layouts of a level's rounds, its
 * configuration, and the editor's own copies. Most tests write small files into the driver's data
 * folder or use prepared levels, then call PreLoadLevel and look at LevelA to LevelD, Config and
 * the log. A Background of -1 marks a round that was not read, and the scan stops at the first
 * such round. The save test goes the other way, building tables on the board and parsing the files
 * that Save leaves behind.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/data/Json.h"
#include "table/TableTest.h"

namespace test {
namespace {

// A file that cannot be opened gives an empty string, so a missing file shows up as a failed
// comparison or parse.
std::string Slurp(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Makes the missing folders first, because an output stream does not create them, and replaces any
// earlier content.
void Write(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

class CardBoardFiles : public TableTest {};

TEST_F(CardBoardFiles, ScanStopsAtTheFirstMissingRound) {
  OpenEmpty();
  board().PreLoadLevel(904);
  EXPECT_EQ(board().LevelA.Mesa.size(), 3u);
  EXPECT_EQ(board().LevelB.Mesa.size(), 4u);
  EXPECT_EQ(board().LevelC.Background, -1);
  EXPECT_EQ(board().LevelD.Background, -1) << "round d lies after the missing c";
  EXPECT_EQ(board().Config.Score1Star, 1234);
  EXPECT_TRUE(board().Config.CanCalculateScore);
  EXPECT_TRUE(board().Config.Tasks.ClearAllCards);
  // The configuration was read, as the score shows, yet Level stays at -1. A configuration made up
  // for lack of a file carries the level's number instead.
  EXPECT_EQ(board().Config.Level, -1);
}

TEST_F(CardBoardFiles, LevelsBelowOneReadLevelOne) {
  // Level 1 comes from the shipped data, so both 0 and -3 must end up with its two rounds of 20
  // cards.
  UseShippedData();
  for (int level : {0, -3}) {
    OpenEmpty();
    board().PreLoadLevel(level);
    EXPECT_EQ(board().Config.Level, 1) << level;
    EXPECT_EQ(board().LevelA.Mesa.size(), 20u) << level;
    EXPECT_EQ(board().LevelB.Mesa.size(), 20u) << level;
  }
}

TEST_F(CardBoardFiles, BrokenLayoutIsLoggedAndMissing) {
  for (int level : {905, 906}) {
    OpenEmpty();
    board().PreLoadLevel(level);
    EXPECT_TRUE(driver.Logged("Error Loading Level - ")) << level;
    EXPECT_TRUE(driver.Logged(std::to_string(level))) << level;
    EXPECT_EQ(board().LevelA.Background, -1) << level;
    // A layout that cannot be parsed makes Load return false and leaves the table empty instead of
    // partly dealt.
    EXPECT_FALSE(board().Load(level, "", true));
    EXPECT_TRUE(board().Mesa.empty()) << level;
  }
}

// A layout holding a card no table can have is refused whole, with the card
// and the reason in the log; the rounds after it are not read either.
TEST_F(CardBoardFiles, CardsOutOfRangeRefuseTheirLayout) {
  const std::string good = R"({"CardType":0,"CardNaipe":1,"CardNumber":5,"Position":{"x":0,"y":0,"z":-1}})";
  auto layout = [](const std::string& card) { return R"({"Background":1,"Mesa":[)" + card + "]}"; };
  struct Case {
    const char* card;
    const char* logged;
  };
  // Each entry breaks one limit. The number rule depends on the kind: an ordinary card needs 1 to
  // 13, while other kinds may also have -1 for no number.
  const Case cases[] = {
      {R"({"CardNumber":2147483647,"FixedCard":true})", "number 2147483647 is not 1 to 13"},
      {R"({"CardNumber":0})", "number 0 is not 1 to 13"},
      {R"({"CardNumber":-1})", "number -1 is not 1 to 13"},
      {R"({"CardType":1,"CardNumber":14})", "number 14 is not -1 or 1 to 13"},
      {R"({"CardNaipe":4})", "suit 4 is not 0 to 3"},
      {R"({"CardType":17})", "kind 17 is not a kind of card"},
      {R"({"Position":{"x":3e9,"y":0,"z":0}})", "the position is out of range"},
      {R"({"Position":{"x":0,"y":-10001,"z":0}})", "the position is out of range"},
  };
  const auto share = driver.dataDir() / "share";
  driver.services().root.shareFolder = share;
  for (const Case& c : cases) {
    OpenEmpty();
    Write(share / "Levels" / "960", layout(good));
    // The bad card follows a good one, so the log must name table card 2, counted from one. The
    // whole round is dropped with it, good card included.
    Write(share / "Levels" / "960b", layout(good + "," + c.card));
    // This round is valid by itself. It stays unread only because the scan has already ended at
    // 960b.
    Write(share / "Levels" / "960c", layout(good));
    board().PreLoadLevel(960);
    EXPECT_EQ(board().LevelA.Mesa.size(), 1u) << c.card;
    EXPECT_EQ(board().LevelB.Background, -1) << c.card;
    EXPECT_EQ(board().LevelC.Background, -1) << c.card << ": the scan ends at the refused round";
    EXPECT_TRUE(driver.Logged(std::string("960b : table card 2: ") + c.logged)) << c.card;
  }
}

TEST_F(CardBoardFiles, ALayoutIsCappedInTableCards) {
  const auto share = driver.dataDir() / "share";
  driver.services().root.shareFolder = share;
  OpenEmpty();
  auto cards = [](size_t n) {
    std::string json = R"({"Background":1,"Mesa":[)";
    for (size_t i = 0; i < n; ++i) json += std::string(i ? "," : "") + R"({"CardNumber":3})";
    return json + "]}";
  };
  // Exactly the limit is accepted. One card more refuses the round as a whole; it is not cut down
  // to 300.
  Write(share / "Levels" / "961", cards(game::CardBoardSave::kMaxTableCards));
  Write(share / "Levels" / "961b", cards(game::CardBoardSave::kMaxTableCards + 1));
  board().PreLoadLevel(961);
  EXPECT_EQ(board().LevelA.Mesa.size(), game::CardBoardSave::kMaxTableCards);
  EXPECT_EQ(board().LevelB.Background, -1);
  EXPECT_TRUE(driver.Logged("961b : 301 table cards, more than 300"));
}

// Without a readable configuration a level is scored as the editor scores
// it: 100, 120 and 135 points for each ordinary card of its rounds.
TEST_F(CardBoardFiles, AMissingOrBrokenConfigurationTakesTheEditorsThresholds) {
  struct Case {
    int level;
    const char* why;
  };
  for (const Case& c : {Case{907, "broken"}, Case{902, "missing"}}) {
    OpenEmpty();
    board().PreLoadLevel(c.level);
    int ordinary = 0;
    // Only ordinary cards count towards the thresholds, so special cards on the table do not raise
    // them. Seven ordinary cards would give 700, 840 and 945.
    for (const game::CardSave& card : board().LevelA.Mesa) ordinary += card.CardType == game::CardType::Card ? 1 : 0;
    // With no ordinary cards the thresholds would all be zero and the checks below would prove
    // little.
    ASSERT_GT(ordinary, 0) << c.why;
    const game::CardBoardConfig& config = board().Config;
    EXPECT_EQ(config.Level, c.level) << c.why;
    EXPECT_EQ(config.TotalCards, ordinary) << c.why;
    ASSERT_EQ(config.Levels.size(), 1u) << c.why;
    EXPECT_EQ(config.Levels[0].Level, std::to_string(c.level)) << c.why;
    EXPECT_EQ(config.Score1Star, ordinary * 100) << c.why;
    EXPECT_EQ(config.Score2Star, ordinary * 120) << c.why;
    EXPECT_EQ(config.Score3Star, ordinary * 135) << c.why;
  }
  EXPECT_TRUE(driver.Logged("907.cfg"));
}

TEST_F(CardBoardFiles, EditorReadsAndRenamesAnOldConfiguration) {
  OpenEmpty();
  const auto dir = driver.dataDir() / "levels";
  // Editor files carry the level as three digits. The old name, 007.cfg, is read and then renamed
  // to 007.cfg.txt with its text unchanged, so the old file must be gone afterwards.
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
  OpenEmpty();
  game::CardBoard& b = board();
  b.Level = 7;
  // Fills the table with distinct ordinary cards, suit by suit: card 19 is number 19 % 13 + 1 = 7
  // of suit 19 / 13 = 1. The bomb and the key come last and are there to show that the sums leave
  // them out.
  auto table = [&](int ordinary) {
    b.RemoveAllCards(false);
    for (int i = 0; i < ordinary; ++i) Add(game::CardPosition::Mesa, i % 13 + 1, static_cast<game::Naipe>(i / 13));
    Add(game::CardPosition::Mesa, -1, game::Naipe::Club, game::CardType::Bomb);
    Add(game::CardPosition::Mesa, -1, game::Naipe::Club, game::CardType::Key);
  };
  const auto dir = driver.dataDir() / "levels";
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
  // Saving round b again replaces its entry instead of adding a second one, so the total falls
  // from 20 + 18 = 38 to 20 + 15 = 35.
  table(15);
  ASSERT_TRUE(b.Save());
  EXPECT_EQ(config()["Levels"].dump(), R"([{"Cards":20,"Level":"7"},{"Cards":15,"Level":"7b"}])");
  EXPECT_EQ(config()["TotalCards"], 35);
  EXPECT_EQ(config()["Level"], 7);

  eng::Json layout;
  ASSERT_TRUE(eng::ParseJson(Slurp(dir / "007b.txt"), layout, nullptr));
  ASSERT_EQ(layout.size(), 2u);
  EXPECT_EQ(layout.begin().key(), "Background");
  // The layout keeps all cards, unlike the sums: 15 ordinary ones plus the bomb and the key, with
  // the key at index 16.
  ASSERT_EQ(layout["Mesa"].size(), 17u);
  EXPECT_EQ(layout["Mesa"][0]["CardNumber"], b.Mesa[0]->Info.CardNumber);
  EXPECT_EQ(layout["Mesa"][16]["CardType"], static_cast<int>(game::CardType::Key));

  // SubLevel is still b, so the new level's configuration lists just 8b. The config helper goes on
  // reading level 7's file, which must keep its total.
  b.Level = 8;
  table(5);
  ASSERT_TRUE(b.Save());
  EXPECT_EQ(config()["TotalCards"], 35) << "level 7's file is untouched";
  eng::Json eight;
  ASSERT_TRUE(eng::ParseJson(Slurp(dir / "008.cfg.txt"), eight, nullptr));
  EXPECT_EQ(eight["Levels"].dump(), R"([{"Cards":5,"Level":"8b"}])");
}

}  // namespace
}  // namespace test
