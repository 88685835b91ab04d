#include <fstream>
#include <sstream>

#include "play/BoardTasks.h"
#include "table/TableTest.h"

namespace test {
namespace {

using game::Card;

class TableGreedyPlay : public TableTest {
 protected:
  // The first uncovered, face-up table card that fits the waste top, or null.
  Card* Playable() {
    Card* top = board().CartaDeckVirado();
    if (!top) return nullptr;
    for (Card* c : board().Mesa)
      if (c->Info.Flipped && !c->ComCartaEmCima && c->PodeCombinar() && top->CombinaCom(*c)) return c;
    return nullptr;
  }
  bool Idle() { return !driver.services().block.Blocked() && board().PlayingAMaisDeUmSegundo(); }
};

// Plays shipped level 2 as a simple player would: a fitting card if there is
// one, else the stock, every move a click through the pointer.
TEST_F(TableGreedyPlay, ShippedLevelTwoToAnEmptyTableOrStock) {
  UseShippedData();
  Open(2);
  ASSERT_EQ(board().Mesa.size(), 28u);
  ASSERT_EQ(driver.Probe("stock.count"), "25");
  EXPECT_NE(driver.Probe("table.cards").find('?'), std::string::npos);

  int plays = 0, turns = 0, expectedScore = 0, combo = 0;
  for (int move = 0; move < 200; ++move) {
    for (int i = 0; i < 600 && !Idle(); ++i) driver.RunFrames(1);
    driver.Run(0.25);
    if (board().Mesa.empty() || board().Deck.empty()) break;
    if (Card* card = Playable()) {
      const std::string face = card->FaceName();
      ASSERT_TRUE(driver.Click("card:" + face)) << face;
      ASSERT_EQ(board().CartaDeckVirado(), card) << face << " went onto the waste pile";
      expectedScore += 90 + 10 * ++combo;
      ++plays;
    } else {
      ASSERT_TRUE(driver.Click("stock"));
      combo = 0;
      ++turns;
    }
  }
  // The level ends once the last points have landed; the stock cards left fly to the score one after another.
  for (int i = 0; i < 1200 && driver.Probe("dialog.top").rfind("formLevel", 0) != 0; ++i) driver.RunFrames(1);
  EXPECT_TRUE(board().Mesa.empty() || board().Deck.empty());
  // A cleared table completes the level: each card left in the stock scores 50, and
  // the clear-table objective pays its points.
  if (board().Mesa.empty()) expectedScore += 50 * static_cast<int>(board().Deck.size()) + game::BoardTasks::kGlowPoints;
  EXPECT_GT(plays, 10);
  EXPECT_GT(turns, 0);
  EXPECT_EQ(board().Stats.Mistakes, 0) << "the player only clicked cards that fit";
  EXPECT_EQ(board().Stats.Score, expectedScore);
  EXPECT_EQ(driver.Probe("stats.score"), std::to_string(expectedScore));
  EXPECT_EQ(static_cast<int>(board().Mesa.size()) + plays, 28);
}

TEST_F(TableGreedyPlay, ShippedLevelsLoad) {
  UseShippedData();
  for (int level = 1; level <= 5; ++level) {
    Open(level);
    const size_t cards = board().Mesa.size();
    EXPECT_GE(cards, 20u) << level;
    EXPECT_LE(cards, 32u) << level;
    EXPECT_EQ(board().Deck.size(), 25u) << level;
    EXPECT_EQ(board().Config.Level, level);
    EXPECT_GT(board().Config.Score1Star, 0) << level;
    EXPECT_LT(board().Config.Score1Star, board().Config.Score2Star) << level;
    EXPECT_LT(board().Config.Score2Star, board().Config.Score3Star) << level;
    EXPECT_FALSE(driver.Logged("Error")) << level;
  }
}

// The level-1 script, as the program runs it.
TEST_F(TableGreedyPlay, LevelOneScript) {
  UseShippedData();
  std::ifstream in(std::string(MARIGOLD_E2E_SCRIPTS) + "/table_level1.txt");
  std::stringstream script;
  script << in.rdbuf();
  std::ostringstream report;
  eng::ScriptResult result = driver.RunScript(script.str(), &report);
  EXPECT_TRUE(result.ok()) << report.str();
  EXPECT_GT(result.passed, 5) << report.str();
}

}  // namespace
}  // namespace test
