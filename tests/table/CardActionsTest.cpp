/*
 * Plays the special cards and the effects they start: bombs, rockets, coins, jokers, the sword,
 * the cannon and the rising gold figure. The tests use either a level laid out for the case or a
 * table emptied of its own cards, trigger a card by a click or a direct call, and step the clock
 * until the effect has run. Results are read from the cards left on the table, the score and
 * mistake counts, the sounds played and the achievements counted. Many of these change at
 * different moments of one effect, so the time stepped before each check is part of what is
 * tested.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Pool.h"
#include "engine/render/WorldText.h"
#include "table/TableTest.h"
#include "table/effects/Cannon.h"
#include "table/effects/GoldUse.h"

namespace test {
namespace {

using game::Card;
using game::CardPosition;
using game::CardType;
using game::ObstacleKind;

class SpecialCards : public TableTest {
 protected:
  // Leaves the level well past its deal and the first waste turn at 1.6, so that a card clicked
  // next is at rest.
  void OpenSettled(int level) {
    NeverBlocked();
    Open(level);
    RunClockTo(2.5f);
    driver.Run(0.5);
  }
  // A level with only the cards the test adds.
  void OpenEmptyTable() {
    OpenSettled(914);
    // Loops over a copy of Mesa, so that cards leaving the table cannot upset the iteration.
    for (Card* card : std::vector<Card*>(board().Mesa)) card->Mata(false);
  }
  // The active effect of that name (effects lie under the table's root).
  eng::GameObject* Effect(const std::string& name) {
    // An effect that has ended can still lie under the root, inactive, so the name alone is not
    // enough to tell that one is running.
    for (eng::Transform* child : board().MesaObject->transform().children())
      if (child->gameObject().name() == name && child->gameObject().activeSelf()) return &child->gameObject();
    return nullptr;
  }
  bool OnTable(const std::string& face) {
    return std::any_of(board().Mesa.begin(), board().Mesa.end(), [&](const Card* c) { return c->FaceName() == face; });
  }
  // The driver keeps the sounds of its whole life, so this is a total for the test. To catch a new
  // sound, compare the count before and after, as the cannon test does.
  int Count(const std::string& sound) {
    const auto& s = driver.sounds();
    return static_cast<int>(std::count(s.begin(), s.end(), sound));
  }
};

TEST_F(SpecialCards, ALockedBombNeitherExplodesNorIsSetOff) {
  OpenSettled(915);
  // The second bomb is the locked one. Clicking it finds the card but sets nothing off, and the
  // blast of the free bomb leaves it on the table with its lock.
  ASSERT_TRUE(driver.Click("card:bomb#2"));
  driver.Run(0.1);
  EXPECT_EQ(Count("sfx-bomb-explode"), 0);
  EXPECT_TRUE(driver.Click("card:bomb"));
  driver.Run(4.0);
  EXPECT_EQ(Count("sfx-bomb-explode"), 1) << "only the free bomb";
  EXPECT_EQ(driver.Probe("table.cards"), "bomb,KS");
  EXPECT_EQ(driver.Probe("table.obstacles"), "lock,");
  EXPECT_EQ(achievements.counts["achiev_05"], 1);
}

TEST_F(SpecialCards, ABlastDestroysACardUnderOnlyTheBombNotOneUnderAnotherCardToo) {
  OpenSettled(916);
  const int score = board().Stats.Score;
  ASSERT_TRUE(driver.Click("card:bomb"));
  driver.Run(0.5);
  EXPECT_TRUE(OnTable("7C")) << "a hit card burns a second before it leaves the table";
  driver.Run(3.0);
  EXPECT_FALSE(OnTable("7C"));
  EXPECT_TRUE(OnTable("8D")) << "9H lay on it too";
  EXPECT_FALSE(OnTable("9H")) << "uncovered and in reach";
  EXPECT_TRUE(OnTable("KS")) << "out of reach";
  // The 200 points are for 7C and 9H at 100 each. 8D was still covered by 9H when the blast came,
  // so it survives and scores nothing.
  EXPECT_EQ(board().Stats.Score - score, 200);
  EXPECT_FALSE(board().Mesa.front()->ComCartaEmCima) << "8D is uncovered now";
}

TEST_F(SpecialCards, NothingIsHitWithinTwoSecondsOfARoundLoad) {
  struct Case {
    int level;
    const char* trigger;
    std::vector<const char*> spared;
  };
  const Case cases[] = {{916, "card:bomb", {"7C", "9H"}}, {917, "card:rocketright", {"4C", "6D"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.trigger);
    OpenSettled(c.level);
    // Puts the round back at its moment of loading, although the table has long settled. The click
    // still works, but the cards that the same bomb or rocket destroys in the neighbouring tests
    // are spared.
    board().LoadedLevelTickCount = 0;
    ASSERT_TRUE(driver.Click(c.trigger));
    driver.Run(4.0);
    for (const char* face : c.spared) EXPECT_TRUE(OnTable(face)) << face;
  }
}

TEST_F(SpecialCards, ARocketHitsTheCardsItTouches) {
  OpenSettled(917);
  ASSERT_TRUE(driver.Click("card:rocketright"));
  // The rocket card leaves the table at the click, before a frame runs; its targets go only once
  // the flying rocket has reached them. Each of the two hits plays its own explosion.
  EXPECT_FALSE(OnTable("rocketright"));
  driver.Run(3.5);
  EXPECT_FALSE(OnTable("4C"));
  EXPECT_FALSE(OnTable("6D"));
  EXPECT_TRUE(OnTable("coin"));
  EXPECT_TRUE(OnTable("KS"));
  EXPECT_EQ(Count("sfx_rocket"), 1);
  EXPECT_EQ(Count("sfx_rocket_explode"), 2);
  EXPECT_EQ(achievements.counts["achiev_10"], 1);
}

TEST_F(SpecialCards, ACoinCardIsCollectedWhileTheSwordAimsAndDealtPlainOnReplay) {
  OpenSettled(917);
  board().UsingJusticeSword = true;
  ASSERT_TRUE(driver.Click("card:coin"));
  EXPECT_NE(driver.Probe("coins.flying"), "0") << "the gold is on its way to the counter";
  EXPECT_TRUE(board().UsingJusticeSword) << "the sword still aims";
  // A found item is keyed by level, position and kind: level 917, x -240, y -60, CoinCard. The
  // second opening of the level depends on this record.
  EXPECT_TRUE(driver.services().player.HasFoundItem("917_-240_-60_CoinCard"));
  driver.Run(0.6);
  EXPECT_FALSE(OnTable("coin"));

  Open(917);
  RunClockTo(1.0f);
  EXPECT_FALSE(OnTable("coin"));
  // Looks the card up by its place, since its face is no longer a coin. The item was recorded as
  // found, so an ordinary card is dealt there.
  const auto at = std::find_if(board().Mesa.begin(), board().Mesa.end(), [](const Card* c) {
    return c->transform().localPosition().x == -240 && c->transform().localPosition().y == -60;
  });
  ASSERT_NE(at, board().Mesa.end());
  EXPECT_EQ((*at)->Info.CardType, CardType::Card);
}

TEST_F(SpecialCards, TheSwordCutsOnlyATarget) {
  driver.services().player.Profile().Boosters.Count(game::BoosterType::Sword) = 1;
  OpenSettled(917);
  Card* target = board().Mesa[1];  // 4C
  // Makes 4C the one target. The click on 6D is then swallowed without counting as a mistake, and
  // the sword stays in hand until 4C is clicked.
  board().seams().boosters->Targets().assign(1, target);
  board().UsingJusticeSword = true;
  const int score = board().Stats.Score;
  ASSERT_TRUE(driver.Click("card:6D"));
  EXPECT_TRUE(OnTable("6D")) << "not a target: the click is absorbed";
  EXPECT_EQ(board().Stats.Mistakes, 0);
  ASSERT_TRUE(driver.Click("card:4C"));
  EXPECT_FALSE(OnTable("4C"));
  EXPECT_FALSE(board().UsingJusticeSword);
  EXPECT_EQ(Count("sfx_sword"), 1);
  EXPECT_EQ(achievements.counts["achiev_13"], 1);
  EXPECT_EQ(driver.services().player.Profile().Boosters.Count(game::BoosterType::Sword), 0)
      << "the cut takes the sword";
  // The cut takes the card off the table at once, but its score and the end of its object are
  // checked only after 1.5 s.
  driver.Run(1.5);
  EXPECT_EQ(board().Stats.Score - score, 100);
  EXPECT_FALSE(target->gameObject().activeSelf());
}

TEST_F(SpecialCards, ACannonWithSevenTargetsFiresFiveShotsAfterEachRecoil) {
  OpenEmptyTable();
  std::vector<eng::Ref<Card>>& targets = board().seams().boosters->Targets();
  // The cards are numbered 1 to 7 and spread from x -450 to 450 in steps of 150. The targets are
  // hit in list order, so cards 6 and 7 are the two left.
  for (int i = 0; i < 7; ++i) {
    Card* card = Add(CardPosition::Mesa, i + 1);
    card->transform().SetLocalPosition({-450.0f + 150 * static_cast<float>(i), 150, -1});
    targets.emplace_back(card);
  }
  driver.Run(0.1);
  board().Cannon->Play({400, -250, 0});
  std::vector<double> shots;
  // Steps 240 single frames, four seconds, and notes the time of each frame in which a cannon
  // sound is added. Shots can only be timed to a whole frame, hence the tolerance of one and a
  // half frames below.
  for (int frame = 0; frame < 240; ++frame) {
    const int before = Count("sfx-cannon");
    driver.RunFrames(1);
    if (Count("sfx-cannon") > before) shots.push_back(driver.engine().time().time);
  }
  ASSERT_EQ(shots.size(), 5u);
  for (size_t i = 1; i < shots.size(); ++i)
    EXPECT_NEAR(shots[i] - shots[i - 1], 2 * game::Cannon::kRecoilSeconds + game::Cannon::kBetweenShots, 1.5 / 60)
        << "shot " << i;
  EXPECT_EQ(board().Mesa.size(), 2u) << "five of the seven burnt away";
  EXPECT_EQ(board().Mesa[0]->CardNumber(), 6);
}

TEST_F(SpecialCards, AFoundJokerIsRecordedAndFliesToItsBooster) {
  OpenSettled(908);
  ASSERT_TRUE(driver.Click("card:joker"));
  // The record is made at the click, before the new booster dialog appears. The joker leaves the
  // table after that dialog is confirmed.
  EXPECT_TRUE(driver.services().player.HasFoundItem("908_100_200_Joker"));
  driver.Run(0.5);
  EXPECT_EQ(driver.Probe("dialog"), "formNewBooster");
  ASSERT_TRUE(driver.Click("btOk"));
  driver.Run(2.2);
  EXPECT_FALSE(OnTable("joker"));
  EXPECT_EQ(board().Stats.Mistakes, 0);
}

TEST_F(SpecialCards, RocketsTurnToTheirDirectionAndFlyTwoThousandUnits) {
  struct Case {
    CardType kind;
    float angle;
    eng::Vec3 flight;
    bool flipY;
  };
  // The angle turns the rocket's picture towards its flight, counted anticlockwise from the right.
  // The left and up rockets are also flipped in y.
  const Case cases[] = {{CardType::RocketLeft, 180, {-2000, 0, 0}, true},
                        {CardType::RocketRight, 0, {2000, 0, 0}, false},
                        {CardType::RocketUp, 90, {0, 2000, 0}, true},
                        {CardType::RocketDown, 270, {0, -2000, 0}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    OpenEmptyTable();
    Card* card = Add(CardPosition::Mesa, -1, game::Naipe::Club, c.kind);
    card->transform().SetLocalPosition({0, 0, -1});
    driver.Run(0.1);
    EXPECT_TRUE(card->CheckSpecialCards());
    eng::GameObject* rocket = Effect("Rocket");
    ASSERT_NE(rocket, nullptr);
    const eng::Vec3 start = rocket->transform().position();
    EXPECT_NEAR(rocket->transform().eulerAngles().z, c.angle, 0.01);
    EXPECT_EQ(rocket->GetComponentInChildren<eng::SpriteRenderer>()->flipY, c.flipY);
    // Just past the end of the flight, so the distance covered is final. The rocket must still be
    // active here, which is why the same pointer can be read again five seconds later.
    driver.Run(6.1);
    const eng::Vec3 moved = rocket->transform().position() - start;
    EXPECT_NEAR(moved.x, c.flight.x, 0.5);
    EXPECT_NEAR(moved.y, c.flight.y, 0.5);
    EXPECT_TRUE(rocket->activeSelf()) << "it returns 5 s after its flight";
    driver.Run(5.0);
    EXPECT_FALSE(rocket->activeSelf());
  }
}

TEST_F(SpecialCards, AJokerFromThePowerUpRowGoesOntoTheWastePile) {
  OpenSettled(914);
  Card* joker = Add(CardPosition::DeckPowerUps, -1, game::Naipe::Club, CardType::Joker);
  joker->transform().SetPosition(board().DeckPowerUpsFreePosition());
  driver.Run(0.1);
  // Called directly rather than through a click. The joker is the waste top as soon as the call
  // returns, before a frame has run.
  ASSERT_TRUE(joker->CheckSpecialCards());
  EXPECT_EQ(board().CartaDeckVirado(), joker);
  EXPECT_EQ(Count("sfx_wildcard"), 1);
  EXPECT_TRUE(board().CanUseUndowNow()) << "its move onto the waste pile decides";
}

TEST_F(SpecialCards, GoldSpentShowsItsFigureRisingAndThenGoes) {
  OpenEmptyTable();
  ASSERT_TRUE(game::GoldUse::Spawn(75, {100, -100, 0}));
  eng::SpawnPool& pool = *driver.engine().pools().Get("level");
  ASSERT_EQ(pool.CountSpawned(game::GoldUse::kPoolEntry), 1);
  eng::GameObject* g = Effect(game::GoldUse::kPoolEntry);
  ASSERT_NE(g, nullptr);
  auto* figure = g->GetComponent<game::GoldUse>();
  EXPECT_EQ(figure->label->text(), "75");
  // The figure starts at y -100 and must be near 100 after 2.5 s while it still exists. Half a
  // second later it is back in the pool, so its position has to be read first.
  driver.Run(2.5);
  EXPECT_NEAR(figure->transform().position().y, 100, 1) << "risen 200 units";
  driver.Run(0.5);
  EXPECT_EQ(pool.CountSpawned(game::GoldUse::kPoolEntry), 0) << "gone after its fade";
}

TEST_F(SpecialCards, ToolsJokersAndCoinCardsAreNeverMistakes) {
  OpenEmptyTable();
  const CardType kinds[] = {CardType::Key, CardType::Hammer, CardType::CoinCard, CardType::Joker};
  for (size_t i = 0; i < std::size(kinds); ++i)
    Add(CardPosition::Mesa, -1, game::Naipe::Club, kinds[i])
        ->transform()
        .SetLocalPosition({-300.0f + 200 * static_cast<float>(i), 150, -1});
  Add(CardPosition::DeckVirado, -1, game::Naipe::Club, CardType::Joker);
  driver.Run(0.1);
  // Turning the stock while a playable card lies open would be the mistake to count. With a joker
  // as waste top none of these four cards counts as one, and clicking them afterwards adds no
  // mistake either.
  ASSERT_TRUE(driver.Click("stock"));
  EXPECT_EQ(board().Stats.Mistakes, 0) << "a joker on the waste fits none of them";
  for (const char* face : {"key", "hammer", "coin", "joker"}) ASSERT_TRUE(driver.Click(std::string("card:") + face));
  driver.Run(0.5);
  EXPECT_EQ(board().Stats.Mistakes, 0);
}

}  // namespace
}  // namespace test
