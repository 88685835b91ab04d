/*
 * Checks how a level is dealt and how the stock is turned: which faces the stock gets, when cards
 * start to move and turn, when a turned card is chosen to help, and what a combo adds. Timed tests
 * open a level and move the play clock to just before and just after a limit. Tests of the turning
 * rules set Playing to false and call ViraCartaSeTiverNoDeck themselves, reading the board's
 * counters after each call. The random draws are checked by seeding the generator again and
 * repeating them.
 */
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/render/SpriteRenderer.h"
#include "table/TableTest.h"

namespace test {
namespace {

using game::Card;
using game::CardPosition;

// Gives each face its own number, as the suit runs from 0 to 3: number 5 of suit 2 is 5 * 4 + 2 =
// 22.
int Face(const Card* c) { return c->Info.CardNumber * 4 + static_cast<int>(c->Info.CardNaipe); }

class CardBoardDeal : public TableTest {};

TEST_F(CardBoardDeal, StockStartsWithTwentyFiveCards) {
  for (int level : {900, 901}) {
    Open(level);
    const game::CardBoard& b = board();
    std::set<int> table, stock;
    for (const Card* c : b.Mesa) table.insert(Face(c));
    EXPECT_EQ(table.size(), b.Mesa.size()) << "table faces are distinct";
    for (const Card* c : b.Deck) {
      EXPECT_FALSE(c->Info.Flipped);
      // Twenty distinct table cards leave 32 faces, enough for a stock of 25 with no repeats.
      // Thirty leave only 22, so the stock must hold all of those and three more cards that repeat
      // a face.
      if (b.Mesa.size() == 20) {
        EXPECT_FALSE(table.contains(Face(c)));
      }
      stock.insert(Face(c));
    }
    EXPECT_EQ(b.Deck.size(), 25u) << level;
    if (b.Mesa.size() == 30) {
      int missing = 0;
      for (int n = 1; n <= 13; ++n)
        for (int s = 0; s < 4; ++s)
          if (!table.contains(n * 4 + s)) missing += stock.contains(n * 4 + s) ? 0 : 1;
      EXPECT_EQ(missing, 0) << "the 22 faces not on the table are all in the stock";
    } else {
      EXPECT_EQ(stock.size(), 25u) << "25 of the 32 faces not on the table";
    }
  }
}

// With all 52 faces fixed on the table, the stock is 25 random cards; each
// takes its number and then its suit from the generator, in that order,
// whatever order a compiler evaluates a call's arguments in.
TEST_F(CardBoardDeal, RandomStockCardsDrawTheNumberThenTheSuit) {
  const auto share = driver.dataDir() / "share";
  driver.services().root.shareFolder = share;
  OpenEmpty();
  std::string json = R"({"Background":1,"Mesa":[)";
  for (int n = 1; n <= 13; ++n)
    for (int s = 0; s < 4; ++s)
      json += std::string(n + s > 1 ? "," : "") + R"({"CardNumber":)" + std::to_string(n) + R"(,"CardNaipe":)" +
              std::to_string(s) + R"(,"FixedCard":true})";
  std::filesystem::create_directories(share / "Levels");
  std::ofstream(share / "Levels" / "962") << json << "]}";

  eng::Random::Seed(77);
  ASSERT_TRUE(board().Load(962, "", true));
  ASSERT_EQ(board().Mesa.size(), 52u);
  ASSERT_EQ(board().Deck.size(), 25u);
  // The same seed replays the same draws. This matches from the first stock card on only because
  // the 52 fixed table cards take nothing from the generator.
  eng::Random::Seed(77);
  for (size_t i = 0; i < board().Deck.size(); ++i) {
    const int number = eng::Random::Range(1, 13);
    const int suit = eng::Random::Range(0, 3);
    EXPECT_EQ(board().Deck[i]->Info.CardNumber, number) << "stock card " << i;
    EXPECT_EQ(static_cast<int>(board().Deck[i]->Info.CardNaipe), suit) << "stock card " << i;
  }
}

TEST_F(CardBoardDeal, DealDelaysAndPlayClock) {
  Open(902);
  const float frame = 1.0f / 60.0f;
  // The play clock starts at -0.8, and opening the level has already run one frame of it.
  EXPECT_NEAR(board().PlayingTickCount, -0.8f + frame, 1e-4);
  // The last card has not set off yet, so its position is the common starting point that the
  // others are compared with.
  const eng::Vec3 start = board().Mesa[6]->transform().position();
  auto moved = [&](size_t i) { return board().Mesa[i]->transform().position() != start; };
  driver.Run(0.5 + 0.03);
  std::vector<bool> expected{true, true, false, false, false, false, false};
  for (size_t i = 0; i < 7; ++i) EXPECT_EQ(moved(i), expected[i]) << "card " << i << " at 0.53 s";
  driver.Run(0.1);
  expected = {true, true, true, true, false, false, false};
  for (size_t i = 0; i < 7; ++i) EXPECT_EQ(moved(i), expected[i]) << "card " << i << " at 0.63 s";
  driver.Run(0.2);
  for (size_t i = 0; i < 7; ++i) EXPECT_TRUE(moved(i)) << "card " << i << " at 0.83 s";
  driver.Run(1.0);
  // Seven cards in a row, 110 apart: card 0 rests at x -550 and card 6 at 110.
  for (size_t i = 0; i < 7; ++i)
    EXPECT_EQ(board().Mesa[i]->transform().localPosition().x, -550 + 110 * static_cast<float>(i)) << "card " << i;
}

TEST_F(CardBoardDeal, FirstWasteCardTurnsAtOnePointSix) {
  Open(902);
  // Stops just short of the 1.6 limit; the 0.05 s below crosses it to about 1.63. That automatic
  // turn takes the stock from 25 to 24 and is no move that can be undone.
  RunClockTo(1.58f);
  EXPECT_TRUE(board().DeckVirado.empty());
  EXPECT_FALSE(board().PlayingAMaisDeUmSegundo());
  driver.Run(0.05);
  ASSERT_EQ(board().DeckVirado.size(), 1u);
  EXPECT_EQ(board().Deck.size(), 24u);
  EXPECT_TRUE(board().DeckVirado[0]->Info.Flipped);
  EXPECT_FALSE(board().CanUseUndowNow());
}

TEST_F(CardBoardDeal, UncoveredCardsTurnOnlyAfterOnePointSixAndNeverUnderObstacles) {
  NeverBlocked();
  Open(903);
  auto byNumber = [&](int n) {
    for (Card* c : board().Mesa)
      if (c->Info.CardNumber == n) return c;
    // The cast gives both return statements the type Card*, without which the lambda's return type
    // could not be deduced.
    return static_cast<Card*>(nullptr);
  };
  RunClockTo(1.5f);
  EXPECT_FALSE(byNumber(1)->Info.Flipped);
  EXPECT_TRUE(byNumber(6)->Info.Flipped) << "an iced card is dealt face up";
  RunClockTo(1.7f);
  driver.Run(0.3);
  EXPECT_TRUE(byNumber(1)->Info.Flipped) << "uncovered, no obstacle";
  // Cards 2 to 5 each carry an obstacle that keeps them face down, even though the clock is past
  // the limit. Card 6 was face up from the deal.
  for (int n : {2, 3, 4, 5}) EXPECT_FALSE(byNumber(n)->Info.Flipped) << game::ObstacleName(byNumber(n)->Info.Obstacle);
  EXPECT_FALSE(byNumber(9)->Info.Flipped) << "covered by the ten";
  EXPECT_TRUE(byNumber(9)->ComCartaEmCima);
  EXPECT_NEAR(byNumber(1)->Base->transform().localEulerAngles().y, 0.0f, 1e-3);
}

TEST_F(CardBoardDeal, NoTurnWhileABoosterIsActiveOrTheInputIsBlocked) {
  NeverBlocked();
  // The seams are switched one at a time: first the input block holds the card, then the active
  // booster alone does. The card turns within 0.1 s once both are off.
  block.blocked = true;
  FakeBoosters boosters;
  driver.services().table.boosters = &boosters;
  Open(903);
  RunClockTo(2.0f);
  Card* plain = board().Mesa[0];
  EXPECT_FALSE(plain->Info.Flipped);
  block.blocked = false;
  boosters.active = true;
  driver.Run(0.5);
  EXPECT_FALSE(plain->Info.Flipped);
  boosters.active = false;
  driver.Run(0.1);
  EXPECT_TRUE(plain->Info.Flipped);
}

TEST_F(CardBoardDeal, HelpingCardSequence) {
  Open(901);
  board().Playing = false;
  std::vector<int> helped;
  for (int turn = 1; turn <= 11; ++turn) {
    board().ViraCartaSeTiverNoDeck();
    // A helping card resets the count to 0. The gaps between helped turns are 1, 2, 1, repeated:
    // adding 1, 2, 1, 1, 2, 1, 1, 2 gives turns 1, 3, 4, 5, 7, 8, 9 and 11.
    if (board().TotalViradasSemUtilidade == 0) helped.push_back(turn);
  }
  EXPECT_EQ(helped, (std::vector<int>{1, 3, 4, 5, 7, 8, 9, 11}));
}

TEST_F(CardBoardDeal, APlayResetsTheCountButNotTheThreshold) {
  Open(901);
  board().Playing = false;
  board().ViraCartaSeTiverNoDeck();  // helped, threshold now 2
  board().ViraCartaSeTiverNoDeck();
  // Stands in for a play by the player. The count starts again from 0 but two turns are still
  // needed, so the next turn only brings it to 1 and the one after that helps.
  board().TotalViradasSemUtilidade = 0;
  board().ViraCartaSeTiverNoDeck();
  EXPECT_EQ(board().TotalViradasSemUtilidade, 1);
  board().ViraCartaSeTiverNoDeck();
  EXPECT_EQ(board().TotalViradasSemUtilidade, 0);
  EXPECT_EQ(board().CartasSemUtilidadeAVerificar, 2);
}

TEST_F(CardBoardDeal, CardNumberQuePrecisa) {
  OpenEmpty();
  EXPECT_EQ(board().CardNumberQuePrecisa(), 1);
  // The wanted numbers are the neighbours of an open table card, and the row wraps: 13 wants 12 or
  // 1, and 1 wants 2 or 13.
  const std::pair<int, std::set<int>> cases[] = {{13, {1, 12}}, {1, {2, 13}}, {7, {6, 8}}};
  for (const auto& [number, expected] : cases) {
    board().RemoveAllCards(true);
    Add(CardPosition::Mesa, number);
    // A locked card must not be counted: this three would otherwise add 2 and 4 to the results.
    Add(CardPosition::Mesa, 3, game::Naipe::Club, game::CardType::Card, true, "lock");
    std::set<int> seen;
    for (int i = 0; i < 60; ++i) seen.insert(board().CardNumberQuePrecisa());
    EXPECT_EQ(seen, expected) << number;
  }
}

TEST_F(CardBoardDeal, ComboBonusCards) {
  // The bonus steps up at 16, 20 and 25, and the pairs sit on both sides of each step.
  const std::pair<int, int> cases[] = {{15, 0}, {16, 1}, {19, 1}, {20, 2}, {24, 2}, {25, 3}};
  for (const auto& [combo, bonus] : cases) {
    Open(901);
    board().Playing = false;
    const size_t before = board().Deck.size();
    board().Stats.SetCardsCombo(combo);
    board().ViraCartaSeTiverNoDeck();
    EXPECT_EQ(board().Stats.CardsCombo(), 0);
    EXPECT_EQ(board().Stats.MaxCombo, combo);
    driver.Run(1.1);
    EXPECT_EQ(board().Stats.PlusCardsAnimating, bonus) << combo;
    driver.Run(1.0 + 0.2 * bonus);
    // The turn itself takes one card and the bonus cards are added back. A combo of 25 ends with
    // before - 1 + 3, after a wait of 1.6 s for the three to arrive.
    EXPECT_EQ(board().Deck.size(), before - 1 + static_cast<size_t>(bonus)) << combo;
    EXPECT_EQ(board().Stats.PlusCardsAnimating, 0);
  }
}

TEST_F(CardBoardDeal, OnlyTheTopThreeWasteCardsAreDrawn) {
  Open(901);
  board().Playing = false;
  for (int i = 0; i < 5; ++i) board().ViraCartaSeTiverNoDeck();
  driver.Run(0.5);
  ASSERT_EQ(board().DeckVirado.size(), 5u);
  // Of the five waste cards only indexes 2, 3 and 4 are drawn. The newest has the smallest z,
  // which places it in front.
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(board().DeckVirado[i]->frontSprite->enabled(), i >= 2) << i;
  EXPECT_LT(board().DeckVirado[4]->transform().position().z, board().DeckVirado[3]->transform().position().z);
}

TEST_F(CardBoardDeal, RoundsAndClock) {
  OpenEmpty();
  const std::pair<const char*, int> rounds[] = {{"", 1}, {"b", 2}, {"c", 3}, {"d", 4}, {"e", 5}, {"x", 0}};
  for (const auto& [letter, number] : rounds) {
    // An empty letter is round 1, and a letter that names no round gives 0. Loading such a round
    // is refused at the end of the test.
    board().SubLevel = letter;
    EXPECT_EQ(board().ActiveRound(), number) << letter;
  }
  EXPECT_EQ(board().TotalRounds(), 0) << "no level is loaded";
  board().PreLoadLevel(904);
  EXPECT_EQ(board().TotalRounds(), 2) << "rounds a and b; d lies after the missing c";
  EXPECT_FALSE(board().Load(904, "x", true));
}

}  // namespace
}  // namespace test
