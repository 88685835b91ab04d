/*
 * Checks what the boosters do to a table: undo, the second waste pile, the joker, the shuffle, and
 * the probes that report the player's stock. The fixture puts a fake booster seam into the
 * services before a level is opened, since the scenes are built with those services. A test then
 * either plays a dealt level through OpenPlay or clears the table and adds just the cards it
 * needs. Moves take time, so the tests step the virtual clock after an action and before they read
 * where a card came to rest.
 */
#include <algorithm>
#include <cmath>

#include "table/TableTest.h"

namespace test {
namespace {

using game::Card;
using game::CardPosition;
using game::CardType;
using game::Naipe;

class BoosterActions : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    driver.services().table.boosters = &boosters;
    NeverBlocked();
  }
  // Level 908 dealt and its first waste card turned.
  void OpenPlay() {
    // The first waste card turns at 1.6 on the play clock, so 1.7 is just past it, and the extra
    // half second lets its move end before a test clicks.
    Open(908);
    RunClockTo(1.7f);
    driver.Run(0.5);
    ASSERT_EQ(board().DeckVirado.size(), 1u);
  }
  // Gives the first match in Mesa order, or null when the face is not on the table, so callers
  // check the result before using it.
  Card* OnTable(const std::string& face) {
    for (Card* c : board().Mesa)
      if (c->FaceName() == face) return c;
    return nullptr;
  }
  static bool Near(eng::Vec3 a, eng::Vec3 b) {
    return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f && std::abs(a.z - b.z) < 0.01f;
  }

  FakeBoosters boosters;
};

TEST_F(BoosterActions, UndoOfAStockTurnOnBothPilesPutsBothBackSecondFirst) {
  OpenPlay();
  board().UnlockDeck2();
  driver.Run(0.5);
  // Counted after the second pile is opened, because opening it takes a card from the stock as
  // well. The one click below then turns two cards, one for each pile.
  const size_t stock = board().Deck.size();
  ASSERT_TRUE(driver.Click("stock"));
  driver.Run(0.5);
  Card* first = board().CartaDeckVirado();
  Card* second = board().CartaDeckVirado2();
  ASSERT_EQ(board().Deck.size(), stock - 2);

  // One call takes back the whole move. The second pile's card returns first and the first pile's
  // card after it, so they end at stock - 2 and stock - 1, the order they had before the turn.
  ASSERT_TRUE(board().UndoCardFromDeckVirado());
  driver.Run(1);
  ASSERT_EQ(board().Deck.size(), stock);
  EXPECT_EQ(board().Deck.back(), first) << "the first pile's card was undone last, so it lies on top";
  EXPECT_EQ(board().Deck[stock - 2], second);
  EXPECT_FALSE(first->Info.Flipped);
  EXPECT_FALSE(second->Info.Flipped);
  EXPECT_FALSE(board().CanUseUndowNow());
  EXPECT_FALSE(board().UndoCardFromDeckVirado()) << "one undo per move";
  EXPECT_EQ(driver.Probe("stock.count"), std::to_string(stock));
}

TEST_F(BoosterActions, UndoOfATablePlayRestoresPlaceAndAngles) {
  OpenPlay();
  Card* below = board().CartaDeckVirado();
  // Makes the waste top a four, so that the five of clubs is a legal play on it.
  below->SetCardNumber(4);
  Card* five = OnTable("5C");
  ASSERT_NE(five, nullptr);
  // A tilt of 12 degrees tells restored angles from angles merely reset to zero.
  five->transform().SetLocalEulerAngles({0, 0, 12});
  const eng::Vec3 place = five->transform().position();
  const eng::Vec3 angles = five->transform().localEulerAngles();
  ASSERT_TRUE(driver.Click("card:5C"));
  driver.Run(1);
  ASSERT_EQ(board().CartaDeckVirado(), five);

  ASSERT_TRUE(board().UndoCardFromDeckVirado());
  driver.Run(1);
  EXPECT_EQ(five->CardPosition(), CardPosition::Mesa);
  EXPECT_TRUE(Near(five->transform().position(), place));
  EXPECT_TRUE(Near(five->transform().localEulerAngles(), angles));
  EXPECT_TRUE(five->Info.Flipped);
  EXPECT_EQ(board().CartaDeckVirado(), below);
  EXPECT_FALSE(below->Undo()) << "the play froze the waste top below it";
}

// A table card played onto the second pile is undone alone; the first pile is untouched.
TEST_F(BoosterActions, UndoOfAPlayOntoTheSecondPile) {
  // Only the four on the second pile is next to five; the nine on the first pile is not. The click
  // therefore has one pile to go to.
  OpenEmpty();
  board().UnlockDeck2();
  Card* top1 = Add(CardPosition::DeckVirado, 9);
  Add(CardPosition::DeckVirado2, 4);
  Card* five = Add(CardPosition::Mesa, 5);
  five->Click();
  ASSERT_EQ(board().CartaDeckVirado2(), five);
  ASSERT_TRUE(board().UndoCardFromDeckVirado());
  driver.Run(1);
  EXPECT_EQ(five->CardPosition(), CardPosition::Mesa);
  EXPECT_EQ(board().CartaDeckVirado(), top1);
}

TEST_F(BoosterActions, OpeningTheSecondPileTakesTheCardBelowTheStockTop) {
  OpenEmpty();
  struct Case {
    int stock;
    size_t waste2;
  };
  // One card alone stays in the stock. With two, the lower one moves and one remains; with four,
  // the third from the bottom moves and three remain.
  const Case cases[] = {{0, 0}, {1, 0}, {2, 1}, {4, 1}};
  for (const Case& c : cases) {
    board().RemoveAllCards(true);
    // Locks the pile again, so that each case goes through the unlocking afresh.
    board().Deck2Unlocked = false;
    for (int i = 0; i < c.stock; ++i) Add(CardPosition::Deck, 2 + i, Naipe::Club, CardType::Card, false);
    Card* belowTop = c.stock > 1 ? board().Deck[board().Deck.size() - 2] : nullptr;
    board().UnlockDeck2();
    driver.Run(0.5);
    EXPECT_TRUE(board().Deck2Unlocked);
    EXPECT_EQ(board().CartasSemUtilizadaAVerificarLista, (std::vector<int>{1, 2, 1}));
    ASSERT_EQ(board().DeckVirado2.size(), c.waste2) << c.stock << " in the stock";
    EXPECT_EQ(driver.Probe("waste2.count"), std::to_string(c.waste2));
    EXPECT_EQ(board().Deck.size(), static_cast<size_t>(c.stock) - c.waste2);
    if (belowTop) {
      EXPECT_EQ(board().CartaDeckVirado2(), belowTop);
      EXPECT_TRUE(belowTop->Info.Flipped);
    }
  }
}

TEST_F(BoosterActions, TheJokerFliesToTheStockAndOntoTheWaste) {
  OpenEmpty();
  Add(CardPosition::Deck, 3, Naipe::Club, CardType::Card, false);
  board().UseJoker();
  // The joker is already on top of the stock before any frame has run. Within the next second it
  // moves on to the waste, which leaves the three alone in the stock.
  ASSERT_EQ(board().Deck.size(), 2u);
  EXPECT_EQ(board().Deck.back()->Info.CardType, CardType::Joker);
  driver.Run(1);
  ASSERT_NE(board().CartaDeckVirado(), nullptr);
  EXPECT_EQ(board().CartaDeckVirado()->Info.CardType, CardType::Joker);
  EXPECT_TRUE(board().CartaDeckVirado()->Info.Flipped);
  EXPECT_EQ(board().Deck.size(), 1u);
}

// Every shuffled card but one of an odd count takes another's place with its
// own face; the odd one keeps its place with a new face.
TEST_F(BoosterActions, ShuffleSwapsPairsAndRedealsTheOddCard) {
  OpenEmpty();
  for (int n : {2, 3, 4, 5}) {
    board().RemoveAllCards(true);
    std::vector<Card*> cards;
    std::vector<eng::Vec3> places;
    for (int i = 0; i < n; ++i) {
      // Cards at even places start face up and those at odd places face down, so the parity of a
      // place tells which face state its new card must take over. Places lie 100 units apart, so
      // Near can match only one.
      Card* c = Add(CardPosition::Mesa, 1 + i, Naipe::Heart, CardType::Card, i % 2 == 0);
      c->transform().SetLocalPosition({-200.0f + 100.0f * static_cast<float>(i), 0, -1});
      cards.push_back(c);
      places.push_back(c->transform().position());
    }
    boosters.targets.assign(cards.begin(), cards.end());
    board().DoShuffle();
    driver.Run(2.5);
    EXPECT_TRUE(boosters.targets.empty());
    int inPlace = 0;
    for (int i = 0; i < n; ++i) {
      Card* c = cards[static_cast<size_t>(i)];
      const auto at =
          std::find_if(places.begin(), places.end(), [&](eng::Vec3 p) { return Near(p, c->transform().position()); });
      ASSERT_NE(at, places.end()) << n << " cards: card " << i << " is at no card's place";
      const size_t other = static_cast<size_t>(at - places.begin());
      // A card still at its own place is the odd one out, and its face is not checked because it
      // gets a new one. Five cards make two swapped pairs and one such card, which is 5 % 2.
      if (other == static_cast<size_t>(i)) {
        ++inPlace;
        continue;
      }
      EXPECT_EQ(c->CardNumber(), 1 + i) << "a swapped card keeps its face";
      EXPECT_EQ(c->Info.Flipped, other % 2 == 0) << "and takes its partner's face state";
      EXPECT_TRUE(Near(cards[other]->transform().position(), places[static_cast<size_t>(i)])) << "pairs swap";
    }
    EXPECT_EQ(inPlace, n % 2) << n << " cards";
    EXPECT_FALSE(board().CanUseUndowNow());
  }
}

TEST_F(BoosterActions, BoosterProbesReadThePlayersStockInBoosterOrder) {
  game::PlayerBoosters& b = driver.services().player.Guest().Boosters;
  // Counts and unlock flags are reported separately: here the cannon is unlocked with none in
  // stock, while the extra slot has one in stock without being unlocked.
  b.ExtraSlot = 1;
  b.Joker = 2;
  b.Undo = 3;
  b.UndoUnlocked = true;
  b.CannonUnlocked = true;
  OpenEmpty();
  EXPECT_EQ(driver.Probe("boosters"), "0,0,1,2,3,0,0,0");
  EXPECT_EQ(driver.Probe("boosters.unlocked"), "0,0,0,0,1,0,0,1");
}

}  // namespace
}  // namespace test
