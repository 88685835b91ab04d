// The tutorial hints on a level the command line starts (the level makes the
// root and a new profile): when each opens, what it lifts, what closes it.

#include <algorithm>
#include <string>
#include <vector>

#include "core/Main.h"
#include "core/Player.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "play/LevelHelp.h"
#include "play/LevelTest.h"
#include "play/formHelp.h"

namespace test {
namespace {

class LevelHelpTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    game::RootSetup& root = driver.services().root;
    root.saveFolder = driver.dataDir() / "save";
    root.systemLanguage = [] { return std::string("English"); };
    driver.services().levelMakesRoot = true;
  }
  // Level 3 with a vine (a "root" obstacle) on its first card and a bomb among plain cards.
  void WriteVinesAndBombs() {
    std::vector<Placed> cards = Row({5, 6, 7, 8, 9});
    cards[4].type = game::CardType::Bomb;
    WriteRound(3, "", cards);
    const auto path = share.path() / "Levels" / game::CardBoard::LevelName(3);
    std::ifstream in(path, std::ios::binary);
    std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    json.replace(json.find("\"Obstacle\":\"\""), 13, "\"Obstacle\":\"root\"");
    Write(game::CardBoard::LevelName(3), json);
  }
  game::PlayerHelp& seen() { return game::Main::main->player()->SaveData.PlayerHelp; }
  std::string Hint() { return driver.Probe("hint"); }
  double UntilHint(const std::string& term, double limit = 5) {
    return SecondsUntil([&] { return Hint() == term; }, limit);
  }
  game::formHelp& bubble() { return *game::formHelp::instance; }
};

TEST_F(LevelHelpTest, LevelOneExplainsTheFirstPlayAndOnlyAPlayClosesIt) {
  UseShippedData();
  Open(1);
  const double after = UntilHint("help1");
  EXPECT_GE(after, 0.9);
  EXPECT_LE(after, 1.3);
  game::Card* lifted = game::LevelHelp::instance->CardToBringToFront.get();
  ASSERT_NE(lifted, nullptr);
  game::Card* other = board().Mesa.back();
  ASSERT_NE(other, lifted);
  EXPECT_NE(lifted->frontSprite->sortingLayer, other->frontSprite->sortingLayer);
  EXPECT_TRUE(game::LevelHelp::instance->ArrowHelp->activeSelf());
  // The dimming draws among the table's sprites, under the lifted card.
  const eng::Canvas& dimming = bubble().gameObject().GetComponentInParent<eng::Canvas>()->sortingCanvas();
  EXPECT_FALSE(dimming.isOverlay());
  EXPECT_EQ(dimming.sortingLayer, lifted->frontSprite->sortingLayer);
  EXPECT_LT(dimming.sortingOrder, lifted->frontSprite->sortingOrder);

  driver.Click("formHelp/Base");
  driver.Run(1);
  EXPECT_EQ(Hint(), "help1");

  const eng::Ref<game::Card> waste = board().CartaDeckVirado();
  PlayNumber(lifted->Info.CardNumber);
  EXPECT_EQ(Hint(), "");
  EXPECT_EQ(waste->frontSprite->sortingLayer, other->frontSprite->sortingLayer);
  driver.Run(1);
  EXPECT_FALSE(game::LevelHelp::instance->ArrowHelp->activeSelf());
  EXPECT_TRUE(seen().HelpLowerHigherCard);
}

TEST_F(LevelHelpTest, TheFirstStarLiftsTheScoreBarAndPutsItBack) {
  WriteRound(3, "", Row({5, 6, 7, 8}));
  Open(3);
  eng::Transform& bar = *game::LevelHelp::instance->ScoreBar;
  eng::Transform* parent = bar.parent();
  const int index = bar.GetSiblingIndex();
  driver.Run(3);
  EXPECT_EQ(Hint(), "");

  stats().TotalStars = 1;
  ASSERT_GE(UntilHint("help2"), 0);
  driver.Run(0.4);
  EXPECT_EQ(bar.parent(), parent);
  driver.Run(0.2);
  EXPECT_EQ(bar.parent(), bubble().Holder.get());

  ASSERT_TRUE(driver.Click("formHelp/Base"));
  EXPECT_EQ(Hint(), "");
  EXPECT_EQ(bar.parent(), parent);
  EXPECT_EQ(bar.GetSiblingIndex(), index);
}

TEST_F(LevelHelpTest, VinesComeBeforeBombsEachInItsOwnBubble) {
  WriteVinesAndBombs();
  Open(3);
  ASSERT_GE(UntilHint("helpvine"), 0);
  driver.Run(2);
  EXPECT_EQ(Hint(), "helpvine");
  ASSERT_TRUE(driver.Click("formHelp/Base"));
  ASSERT_GE(UntilHint("helpbomb"), 0);
  EXPECT_TRUE(seen().Vine);
  EXPECT_TRUE(seen().Bomb);
}

// The shipped level that brings hammers and rocks has two hammers and one big
// rock, so the two cards its hint brings forward (the 8th and 9th the table
// lists: each hammer is listed four times as it is dealt, the rock when it
// shows) are the second hammer and the big rock.
TEST_F(LevelHelpTest, TheHammerLevelsHintBringsForwardAHammerAndTheBigRock) {
  UseShippedData();
  Open(10);
  ASSERT_GE(UntilHint("helphammerrock"), 0);
  std::vector<game::Card*> forward;
  for (game::Card* c : board().Mesa)
    if (c->transform().position().z < -game::LevelHelp::kTowardsViewer / 2) forward.push_back(c);
  ASSERT_EQ(forward.size(), 2u);
  EXPECT_EQ(std::count_if(forward.begin(), forward.end(),
                          [](const game::Card* c) { return c->Info.CardType == game::CardType::Hammer; }),
            1);
  EXPECT_EQ(std::count_if(forward.begin(), forward.end(),
                          [](const game::Card* c) { return c->Obstacle() == game::ObstacleKind::Rock2; }),
            1);
  ASSERT_TRUE(driver.Click("formHelp/Base"));
  for (game::Card* c : forward) EXPECT_GT(c->transform().position().z, -game::LevelHelp::kTowardsViewer / 2);
}

TEST_F(LevelHelpTest, NoHintOpensForAPlayerWhoSawThemAllOrTurnedThemOff) {
  struct Case {
    bool allSeen, showHelp;
  };
  for (const Case c : {Case{true, true}, Case{false, false}}) {
    WriteVinesAndBombs();
    Open(3);
    game::Main::main->SaveData.ShowHelp = c.showHelp;
    if (c.allSeen) {
      game::PlayerHelp& flags = seen();
      for (bool game::PlayerHelp::*flag :
           {&game::PlayerHelp::GoldenSkull, &game::PlayerHelp::HelpLowerHigherCard, &game::PlayerHelp::Task1,
            &game::PlayerHelp::Task2, &game::PlayerHelp::Deck, &game::PlayerHelp::KeyLock,
            &game::PlayerHelp::HammerRock, &game::PlayerHelp::WaterFire, &game::PlayerHelp::Vine,
            &game::PlayerHelp::Bomb, &game::PlayerHelp::Rocket})
        flags.*flag = true;
    }
    stats().TotalStars = 1;
    EXPECT_LT(UntilHint("", 0), 0.01);
    EXPECT_LT(SecondsUntil([&] { return !Hint().empty(); }, 5), 0) << c.allSeen;
  }
}

}  // namespace
}  // namespace test
