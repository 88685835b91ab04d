/*
 * Checks how each obstacle appears, what removes it and what it blocks meanwhile. Every test opens
 * a level that holds the obstacle in question, most of them through OpenSettled so that the
 * obstacles are visible and clicks are taken. It then sets the waste top to a number that would
 * fit the card, which leaves the obstacle as the reason for a refusal. Results are read from the
 * card, from the driver's probes, from the sounds played and from the achievement counts.
 */
#include <algorithm>
#include <string>

#include "engine/script/InputDriver.h"
#include "table/TableTest.h"

namespace test {
namespace {

using game::Card;
using game::CardPosition;
using game::ObstacleKind;

class Obstacles : public TableTest {
 protected:
  // The level dealt and played until its obstacles have shown and the deal's block is over.
  void OpenSettled(int level) {
    Open(level);
    RunClockTo(2.5f);
    driver.Run(0.5);
  }
  // Null means that no card with this face is on the table, which the tests use to show that a key
  // was used up or a card played.
  Card* Face(const std::string& face) {
    for (Card* c : board().Mesa)
      if (c->FaceName() == face) return c;
    return nullptr;
  }
  void SetWasteTop(int number) { board().CartaDeckVirado()->SetCardNumber(number); }
  // Looks through the list of sounds the driver has gathered so far, so it tells that a sound was
  // played at some time, not when.
  bool Played(const std::string& sound) {
    const auto& s = driver.sounds();
    return std::find(s.begin(), s.end(), sound) != s.end();
  }
  // The x scale of the flames, which shrinks with the water left on the table.
  float FireWidth(Card* card) { return card->FireAnimation->transform().localScale().x; }
};

TEST_F(Obstacles, ObstaclesShowAfterTheirOwnWaitOfOneToTwoSeconds) {
  Open(913);
  RunClockTo(0.05f);
  auto shown = [&](const char* face) { return Face(face)->ObstacleSprite->gameObject().activeSelf(); };
  EXPECT_FALSE(shown("3C")) << "the deal hides the water";
  // Each card has its own wait between 1 and 2 s. Checking at 0.95 and 2.05 s stays just outside
  // that range, so the result does not depend on the waits drawn.
  RunClockTo(0.95f);
  for (const char* face : {"3C", "4C", "5C"}) EXPECT_FALSE(shown(face)) << face << " shown before 1 s";
  EXPECT_FALSE(Played("sfx_water"));
  RunClockTo(2.05f);
  for (const char* face : {"3C", "4C", "5C"}) EXPECT_TRUE(shown(face)) << face << " not shown by 2 s";
  EXPECT_TRUE(Played("sfx_water"));
  EXPECT_EQ(board().Stats.TemWaterFire.size(), 4u) << "the fire and the three waters";
}

TEST_F(Obstacles, ALockedCardAnswersWithItsLockNotTheWrongCardShake) {
  OpenSettled(910);
  // The 4 fits 5C, so without the lock this click would be a play. The lock is answered first: its
  // own sound, no shake and no mistake.
  SetWasteTop(4);
  const int mistakes = board().Stats.Mistakes;
  ASSERT_TRUE(driver.Click("card:5C"));
  EXPECT_TRUE(Played("sfx_locked"));
  EXPECT_FALSE(Played("sfx_wrongcard"));
  EXPECT_EQ(board().Stats.Mistakes, mistakes);
  EXPECT_EQ(Face("5C")->CardPosition(), CardPosition::Mesa);
}

TEST_F(Obstacles, AKeyInHandOpensTheLockItIsReleasedOver) {
  // Two uncovered locks and a covered one: the key is taken in hand and opens whichever it is dropped on.
  for (const char* target : {"5C", "9H", "JD"}) {
    SCOPED_TRACE(target);
    // The counts outlive each reopening of the level; without this the second target would find 2
    // instead of 1.
    achievements.counts.clear();
    OpenSettled(910);
    // Down without Up keeps the key in hand, so the table can be probed before the drop.
    ASSERT_TRUE(driver.input().Down("card:key"));
    EXPECT_EQ(driver.Probe("tool.inhand"), "key");
    // One entry per table card, empty where there is no obstacle. Five entries with three locks
    // leave the key and 2S free, so a key in hand still counts as on the table.
    EXPECT_EQ(driver.Probe("table.obstacles"), ",lock,lock,lock,");
    ASSERT_TRUE(driver.input().Up(std::string("card:") + target));
    driver.Run(3.0);
    EXPECT_EQ(driver.Probe("tool.inhand"), "");
    EXPECT_EQ(Face("key"), nullptr) << "the key is used up";
    for (const char* face : {"5C", "9H", "JD"})
      EXPECT_EQ(Face(face)->Obstacle(), std::string(face) == target ? ObstacleKind::None : ObstacleKind::Lock) << face;
    EXPECT_EQ(achievements.counts["achiev_04"], 1);
  }
}

TEST_F(Obstacles, AKeyDroppedElsewhereGoesBack) {
  OpenSettled(910);
  ASSERT_TRUE(driver.input().Down("card:key"));
  // 2S has no lock, so the drop opens nothing and the key gets its place and its picture back.
  ASSERT_TRUE(driver.input().Up("card:2S"));
  driver.Run(0.5);
  EXPECT_EQ(driver.Probe("tool.inhand"), "");
  ASSERT_NE(Face("key"), nullptr);
  EXPECT_EQ(Face("key")->frontSprite->sprite(), "key");
  EXPECT_EQ(driver.Probe("table.obstacles"), ",lock,lock,lock,");
}

TEST_F(Obstacles, AKeyWithOneUncoveredLockOpensItAtOnce) {
  OpenSettled(911);
  // With a single uncovered lock there is nothing to choose, so the key skips the hand. It leaves
  // the table within the click, while the lock lasts until the key's turn has ended.
  ASSERT_TRUE(driver.Click("card:key"));
  EXPECT_EQ(driver.Probe("tool.inhand"), "");
  EXPECT_EQ(Face("key"), nullptr);
  EXPECT_EQ(Face("5C")->Obstacle(), ObstacleKind::Lock) << "the lock opens at the end of the key's turn";
  driver.Run(2.8);
  EXPECT_EQ(driver.Probe("table.obstacles"), ",lock,") << "5C open, 9H still locked, 2S";
  EXPECT_TRUE(Played("sfx-unlock"));
}

TEST_F(Obstacles, ABigRockTakesTwoHammers) {
  OpenSettled(912);
  Card* rock = Face("5C");
  // The 4 fits 5C from the start, so the click between the two hammers fails because of the rock
  // that is left.
  SetWasteTop(4);
  ASSERT_TRUE(driver.Click("card:hammer"));
  driver.Run(1.0);
  EXPECT_EQ(rock->Obstacle(), ObstacleKind::Rock1);
  EXPECT_TRUE(Played("rockbreak1"));
  ASSERT_TRUE(driver.Click("card:5C"));
  EXPECT_EQ(rock->CardPosition(), CardPosition::Mesa) << "still under a rock";
  ASSERT_TRUE(driver.Click("card:hammer"));
  driver.Run(1.0);
  EXPECT_EQ(rock->Obstacle(), ObstacleKind::None);
  // Counted once for the whole rock, not once per hammer.
  EXPECT_EQ(achievements.counts["achiev_08"], 1);
  driver.Run(2.0);
  ASSERT_TRUE(driver.Click("card:5C"));
  EXPECT_EQ(rock->CardPosition(), CardPosition::DeckVirado);
}

TEST_F(Obstacles, FlamesNarrowAsTheWaterGoesAndTheFireGoesOutWithTheLast) {
  OpenSettled(913);
  Card* fire = Face("9H");
  EXPECT_EQ(driver.Probe("stats.water"), "3");
  EXPECT_EQ(driver.Probe("stats.firepower"), "3");
  EXPECT_TRUE(fire->FireAnimation->activeSelf());
  EXPECT_FLOAT_EQ(FireWidth(fire), 30);
  EXPECT_TRUE(Played("sfx_fire"));
  // From a 2 the three waters 3C, 4C and 5C can be played in a row, each fitting the one before.
  SetWasteTop(2);
  // The width is 10 for each water left: 30 with three, then 20 and 10. The third play has no
  // entry, since the fire goes out instead.
  const float widths[] = {20, 10};
  const char* waters[] = {"3C", "4C", "5C"};
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(driver.Click(std::string("card:") + waters[i]));
    driver.Run(0.1);
    EXPECT_EQ(Face(waters[i]), nullptr) << waters[i] << " was played";
    if (i < 2) {
      EXPECT_FLOAT_EQ(FireWidth(fire), widths[i]) << "after " << waters[i];
      EXPECT_EQ(fire->Obstacle(), ObstacleKind::Fire);
    }
    // Longer than the second the fire takes to go out, so the checks after the loop find it gone.
    driver.Run(1.5);
  }
  EXPECT_TRUE(Played("sfx_killfire"));
  EXPECT_EQ(driver.Probe("stats.water"), "0");
  EXPECT_EQ(fire->Obstacle(), ObstacleKind::None) << "out a second after the last water";
  EXPECT_EQ(achievements.counts["achiev_17"], 1);
}

TEST_F(Obstacles, ARootCutEmptiesAOneCardWasteAndTheStockRefillsIt) {
  NeverBlocked();
  OpenSettled(914);
  ASSERT_EQ(board().DeckVirado.size(), 1u);
  // Kept as a pointer because the card that replaces it on the waste could have any face; the
  // count below looks for this very card.
  Card* cutter = board().CartaDeckVirado();
  SetWasteTop(4);
  const size_t stock = board().Deck.size();
  ASSERT_TRUE(driver.Click("card:5C"));
  EXPECT_EQ(Face("5C")->CardPosition(), CardPosition::Mesa);
  EXPECT_EQ(std::count(board().DeckVirado.begin(), board().DeckVirado.end(), cutter), 0);
  EXPECT_EQ(board().DeckVirado.size(), 1u) << "the next fixed step turned a stock card";
  EXPECT_EQ(board().Deck.size(), stock - 1);
  EXPECT_TRUE(Played("sfx_rootunlock"));
  driver.Run(1.6);
  EXPECT_EQ(Face("5C")->Obstacle(), ObstacleKind::None);
  EXPECT_EQ(board().Stats.Score, 0) << "no points for a cut";
}

TEST_F(Obstacles, IceStaysAndKeepsTheLevelFromBeingCleared) {
  NeverBlocked();
  OpenSettled(914);
  Card* ice = Face("8D");
  EXPECT_TRUE(ice->Info.Flipped) << "dealt face up";
  // Takes the rooted card off the table, so it cannot be what keeps the level open.
  Face("5C")->Mata();
  SetWasteTop(7);
  ASSERT_TRUE(driver.Click("card:8D"));
  // Five seconds give a level end time to show itself. The round and the playing flag are
  // unchanged, so the 8 that fits the 7 was held by its ice.
  driver.Run(5.0);
  EXPECT_EQ(ice->CardPosition(), CardPosition::Mesa);
  EXPECT_EQ(ice->Obstacle(), ObstacleKind::Ice);
  EXPECT_EQ(driver.Probe("level.round"), "a");
  EXPECT_EQ(driver.Probe("level.playing"), "true");
}

}  // namespace
}  // namespace test
