/*
 * Checks which table cards PlayableCards::CanPlayNow accepts and that the mark on the cards agrees
 * with it. The first test asks about one hand-made card at a time over a waste 6; the second
 * compares mark and answer for the whole table of a dealt level, before and after a play.
 */
#include "table/PlayableCards.h"

#include <gtest/gtest.h>

#include "table/TableTest.h"

namespace test {
namespace {

using game::Card;
using game::CardPosition;
using game::CardType;
using game::PlayableCards;

class Playable : public TableTest {};

TEST_F(Playable, CardsAClickPlaysOrSetsOff) {
  OpenEmpty();
  Add(CardPosition::DeckVirado, 6);
  struct Case {
    const char* what;
    int number;
    CardType type;
    bool up;
    const char* obstacle;
    bool playable;
  };
  // Over the 6, a 7 and a 5 fit and a 9 does not. Bomb, coin and joker have no number and count
  // without a fit, while a key does not.
  const Case cases[] = {
      {"one up", 7, CardType::Card, true, "", true},      {"one down", 5, CardType::Card, true, "", true},
      {"no fit", 9, CardType::Card, true, "", false},     {"face down", 7, CardType::Card, false, "", false},
      {"locked", 7, CardType::Card, true, "lock", false}, {"bomb", -1, CardType::Bomb, true, "", true},
      {"coin", -1, CardType::CoinCard, true, "", true},   {"key", -1, CardType::Key, true, "", false},
      {"joker", -1, CardType::Joker, true, "", true},
  };
  for (const Case& c : cases) {
    Card* card = Add(CardPosition::Mesa, c.number, game::Naipe::Club, c.type, c.up, c.obstacle);
    EXPECT_EQ(PlayableCards::CanPlayNow(board(), *card), c.playable) << c.what;
    // Removes the card so that it has no part in the next case.
    card->Mata(false);
  }
  // A 7 would fit, so its place in the stock is the reason for the refusal.
  Card* stockCard = Add(CardPosition::Deck, 7);
  EXPECT_FALSE(PlayableCards::CanPlayNow(board(), *stockCard)) << "only table cards";
}

// With the option on, exactly the cards that can be played carry the mark, and it follows each play.
TEST_F(Playable, MarksFollowThePlayableCards) {
  FakeLook look;
  driver.services().table.look = &look;
  NeverBlocked();
  Open(908);
  RunClockTo(1.7f);
  driver.Run(0.5);
  // Compares mark and answer for each table card, so a missing mark fails as well as a surplus
  // one. Returns how many are marked.
  auto marked = [this, &look] {
    int n = 0;
    for (Card* c : board().Mesa) {
      EXPECT_EQ(c->PlayableMark->activeSelf(), look.markPlayable && PlayableCards::CanPlayNow(board(), *c))
          << c->FaceName();
      n += c->PlayableMark->activeSelf();
    }
    return n;
  };
  EXPECT_EQ(marked(), 0) << "off by default";
  look.markPlayable = true;
  // The waste top is set one below an open ordinary card, so that card fits.
  Card* first = nullptr;
  for (Card* c : board().Mesa)
    if (!first && c->Info.CardType == CardType::Card && c->Info.Flipped && c->CartasEmCima.empty() && c->PodeCombinar())
      first = c;
  ASSERT_NE(first, nullptr);
  // An ace has no number below it, so the king is used, which fits across the wrap; a 9 would get
  // an 8.
  board().DeckVirado.back()->SetCardNumber(first->CardNumber() == 1 ? 13 : first->CardNumber() - 1);
  driver.Run(0.1);
  ASSERT_TRUE(first->PlayableMark->activeSelf());
  marked();
  first->Click();
  driver.Run(0.5);
  // The card has left the table, so marked() no longer covers it and its mark is checked here.
  EXPECT_FALSE(first->PlayableMark->activeSelf());
  marked();
}

}  // namespace
}  // namespace test
