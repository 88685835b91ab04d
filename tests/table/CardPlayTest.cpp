/*
 * Plays single cards on the table and checks what a click changes: the waste pile, the statistics,
 * the sounds and the card's own state. Tests of the click path start from level 908 through
 * OpenFixedPlay, which forces the waste top to a known number so that the fit of a named table
 * card is certain. The others open an empty table and Add just the cards they need, with the
 * obstacle or type in question. Clicks go through the driver's pointer or straight to Card::Click,
 * and driver.Run lets the motions and delayed effects that follow play out before the checks.
 */
#include <algorithm>

#include "engine/animate/TweenShortcuts.h"
#include "table/TableTest.h"

namespace test {
namespace {

using game::Card;
using game::CardPosition;
using game::CardType;
using game::Naipe;

class CardPlay : public TableTest {
 protected:
  // Level 908 dealt, the first waste card turned and set to `top`.
  void OpenFixedPlay(int top) {
    NeverBlocked();
    Open(908);
    RunClockTo(1.7f);
    driver.Run(0.5);
    // ASSERT_EQ returns from the function it stands in, so this helper has to return void. With
    // one card on the waste, back() below is the card the tests then build on.
    ASSERT_EQ(board().DeckVirado.size(), 1u);
    board().DeckVirado.back()->SetCardNumber(top);
    board().DeckVirado.back()->SetCardNaipe(Naipe::Diamond);
  }
  // Finds a card by its face among those still on the table; null once it has left, or if the
  // level has no such face.
  Card* OnTable(const std::string& face) {
    for (Card* c : board().Mesa)
      if (c->FaceName() == face) return c;
    return nullptr;
  }
  // Searches the whole waste pile and not just its top, so a card counts as played even when
  // another lies on it.
  bool Played(const std::string& face) {
    return std::any_of(board().DeckVirado.begin(), board().DeckVirado.end(),
                       [&](const Card* c) { return c->FaceName() == face; });
  }
};

// A fit needs neighbouring numbers, with king and ace as neighbours in both directions; equal
// numbers and a gap of two do not fit. The suits differ in each pair, so suit plays no part. A
// joker on the waste takes a 7 and a king alike.
TEST_F(CardPlay, Fits) {
  OpenEmpty();
  struct Case {
    int waste;
    CardType wasteType;
    int table;
    bool fits;
  };
  const Case cases[] = {
      {13, CardType::Card, 12, true},  {13, CardType::Card, 1, true},  {1, CardType::Card, 13, true},
      {2, CardType::Card, 1, true},    {2, CardType::Card, 3, true},   {5, CardType::Card, 7, false},
      {5, CardType::Card, 5, false},   {12, CardType::Card, 1, false}, {-1, CardType::Joker, 7, true},
      {-1, CardType::Joker, 13, true},
  };
  for (const Case& c : cases) {
    Card* waste = Add(CardPosition::DeckVirado, c.waste, Naipe::Heart, c.wasteType);
    Card* table = Add(CardPosition::Mesa, c.table, Naipe::Spade);
    EXPECT_EQ(waste->CombinaCom(*table), c.fits) << c.waste << " on waste, " << c.table << " on table";
  }
  Card* joker = Add(CardPosition::Mesa, -1, Naipe::Club, CardType::Joker);
  // The rule is not symmetric: CombinaCom is asked of the waste card, and a joker given as the
  // table card is refused. A table joker still counts as playable in PlayableCards::CanPlayNow, so
  // that answer cannot come from this call alone.
  EXPECT_FALSE(Add(CardPosition::DeckVirado, 8)->CombinaCom(*joker)) << "a joker on the table has no number";
}

TEST_F(CardPlay, PlaysScoreAndRunsThroughClicks) {
  OpenFixedPlay(4);
  const game::CoardBoardStatistics& s = board().Stats;
  struct Step {
    const char* face;
    int score, ascending, alternating, black, noHearts;
  };
  // A play is worth 90 + 10 * combo, so the score goes 100, 100 + 110 = 210, 210 + 120 = 330. The
  // runs begin at the first played card: 5C follows a red 4 on the waste, yet ascending and
  // alternating are still 0. The red 6H then resets the black and no-hearts runs, and 7S starts
  // both again at 1.
  const Step steps[] = {{"5C", 100, 0, 0, 1, 1}, {"6H", 210, 1, 1, 0, 0}, {"7S", 330, 2, 2, 1, 1}};
  int combo = 0;
  for (const Step& step : steps) {
    ASSERT_TRUE(driver.Click(std::string("card:") + step.face));
    // The score text credits its points when it reaches the score counter, 1.4 s on.
    driver.Run(1.5);
    EXPECT_TRUE(Played(step.face)) << step.face;
    EXPECT_EQ(board().CartaDeckVirado()->FaceName(), step.face);
    EXPECT_EQ(s.CardsCombo(), ++combo);
    EXPECT_EQ(s.Score, step.score) << step.face;
    EXPECT_EQ(s.CardsInARowAscending, step.ascending) << step.face;
    EXPECT_EQ(s.AlterningColorsInaRow, step.alternating) << step.face;
    EXPECT_EQ(s.BlackCardsInaRow, step.black) << step.face;
    EXPECT_EQ(s.NoHeartsInaRow, step.noHearts) << step.face;
    EXPECT_EQ(s.CardsInARow, combo);
  }
  EXPECT_EQ(s.Mistakes, 0);
  EXPECT_EQ(driver.Probe("stats.score"), "330");
  EXPECT_EQ(driver.Probe("waste.top"), "7S");
  // The world position of the card last played, which lay at x -100 in the (fitted) table's frame.
  EXPECT_FLOAT_EQ(board().LastCardPosition.x, board().MesaObject->transform().TransformPoint({-100, 0, 0}).x);

  // Turning a stock card ends the combo, while MaxCombo keeps the best one reached, here the three
  // plays above.
  ASSERT_TRUE(driver.Click("stock"));
  driver.Run(0.5);
  EXPECT_EQ(s.CardsCombo(), 0);
  EXPECT_EQ(s.MaxCombo, 3);
  EXPECT_EQ(s.CardsInARow, 0) << "a card from the stock ends the run";
}

// A card mid-turn takes no click; any other motion of its picture does not stop one.
TEST_F(CardPlay, OnlyATurningCardIgnoresClicks) {
  OpenFixedPlay(4);
  Card* five = OnTable("5C");
  ASSERT_NE(five, nullptr);
  five->FlipAnimating();
  five->FlipAnimating();
  ASSERT_TRUE(five->Flipping());
  // Click returning true says that the pointer found the card, not that the card was played; the
  // check after it shows the difference.
  ASSERT_TRUE(driver.Click("card:5C"));
  EXPECT_FALSE(Played("5C")) << "turning";
  driver.Run(1);
  ASSERT_FALSE(five->Flipping());
  // The scaling lasts 2 s and the click comes at once, so the card is still in motion when it is
  // clicked.
  eng::DOScale(five->Base->transform(), 1.2f, 2.0f);
  ASSERT_TRUE(driver.Click("card:5C"));
  driver.Run(0.1);
  EXPECT_TRUE(Played("5C")) << "a pulse is no turn";
}

TEST_F(CardPlay, StockClickWithAPlayableCardIsAMistakeAndStillTurns) {
  // The guest owns one undo, and the fake counts how often the table offers it. The table gets a
  // plain pointer to the fake, which the test body owns.
  driver.services().player.Guest().Boosters.Undo = 1;
  FakeBoosters boosters;
  driver.services().table.boosters = &boosters;
  OpenFixedPlay(4);
  const size_t stock = board().Deck.size();
  // The waste shows a 4 and 5C lies open, so passing it over for the stock is the mistake. The
  // stock card is turned all the same.
  ASSERT_TRUE(driver.Click("stock"));
  driver.Run(0.5);
  EXPECT_EQ(board().Stats.Mistakes, 1);
  EXPECT_EQ(board().DeckVirado.size(), 2u);
  EXPECT_EQ(board().Deck.size(), stock - 1);
  const auto& sounds = driver.sounds();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "sfx_miss"), sounds.end());
  EXPECT_EQ(boosters.undoOffers, 1);

  // The card just turned could have any number. Set to 6 it fits 5C again, so the second stock
  // click is certain to be a mistake too.
  board().DeckVirado.back()->SetCardNumber(6);
  ASSERT_TRUE(driver.Click("stock"));
  driver.Run(0.5);
  EXPECT_EQ(board().Stats.Mistakes, 2);
  EXPECT_EQ(boosters.undoOffers, 1) << "told once";
}

TEST_F(CardPlay, AWrongTableCardIsAMistakeAndStays) {
  // A 10 does not fit 5C, which makes the click wrong by number alone.
  OpenFixedPlay(10);
  ASSERT_TRUE(driver.Click("card:5C"));
  driver.Run(0.5);
  EXPECT_EQ(board().Stats.Mistakes, 1);
  EXPECT_FALSE(Played("5C"));
  EXPECT_EQ(board().Stats.CardsCombo(), 0);
}

TEST_F(CardPlay, ACoveredCardIsNotPlayed) {
  // The 9 fits the eight, so the cover is the one thing that can hold it back.
  OpenFixedPlay(9);
  Card* eight = OnTable("8D");
  ASSERT_NE(eight, nullptr);
  EXPECT_TRUE(eight->ComCartaEmCima);
  // Called on the card itself, so the refusal comes from the card and not from the queen catching
  // the pointer. It costs no mistake.
  eight->Click();
  EXPECT_EQ(board().Stats.Mistakes, 0);
  EXPECT_EQ(eight->CardPosition(), CardPosition::Mesa);
  // The queen on top goes (K on the waste fits it); the eight is then free.
  board().DeckVirado.back()->SetCardNumber(13);
  ASSERT_TRUE(driver.Click("card:QD"));
  driver.Run(0.5);
  EXPECT_FALSE(eight->ComCartaEmCima);
  // The queen is now the waste top and 12 does not fit 8, so it is renumbered to 9.
  board().DeckVirado.back()->SetCardNumber(9);
  // The position is checked with no time run in between: the move to the waste pile takes effect
  // within the click.
  eight->Click();
  EXPECT_EQ(eight->CardPosition(), CardPosition::DeckVirado);
}

TEST_F(CardPlay, ObstaclesKeepCardsFromPlay) {
  NeverBlocked();
  OpenEmpty();
  board().Playing = true;
  // A 6 on the waste fits each 5 added below, so the obstacle alone decides whether the card is
  // played.
  Add(CardPosition::DeckVirado, 6);
  struct Case {
    const char* obstacle;
    bool played;
  };
  const Case cases[] = {{"", true},        {"water", true}, {"lock", false}, {"rock_1", false},
                        {"rock_2", false}, {"fire", false}, {"ice", false}};
  for (const Case& c : cases) {
    Card* card = Add(CardPosition::Mesa, 5, Naipe::Club, CardType::Card, true, c.obstacle);
    card->Click();
    EXPECT_EQ(card->CardPosition() == CardPosition::DeckVirado, c.played) << c.obstacle;
    if (c.played) {
      // The played 5 is now the waste top, and 5 on 5 does not fit. Back at 6, it leaves the next
      // case to its obstacle again.
      board().DeckVirado.back()->SetCardNumber(6);
      EXPECT_EQ(card->Obstacle(), game::ObstacleKind::None) << "a played water card loses its water";
    }
    driver.Run(0.5);
  }
  Card* key = Add(CardPosition::Mesa, -1, Naipe::Club, CardType::Key);
  key->Click();
  EXPECT_EQ(key->CardPosition(), CardPosition::Mesa);
  // Added face down on purpose, to show that the root overrides the flag.
  Card* root = Add(CardPosition::Mesa, 5, Naipe::Club, CardType::Card, false, "root");
  EXPECT_TRUE(root->Info.Flipped) << "root cards are always face up";
  root->Click();
  EXPECT_EQ(root->CardPosition(), CardPosition::Mesa) << "playing on a root cuts it";
  // The root is not checked until 1.6 s after the click, to give the cut time to finish.
  driver.Run(1.6);
  EXPECT_EQ(root->Obstacle(), game::ObstacleKind::None);
}

TEST_F(CardPlay, PicturesAndTheirErrors) {
  FakeLook look;
  driver.services().table.look = &look;
  OpenEmpty();
  struct Case {
    const char* language;
    int number;
    Naipe naipe;
    const char* picture;
  };
  // A picture name is rank, suit and, for some cards, a language ending: the German jack of clubs
  // has one, the German king of clubs does not. The language is set before Add because the picture
  // is checked right after the card is made.
  const Case cases[] = {{"English", 1, Naipe::Spade, "A_S"},      {"English", 10, Naipe::Heart, "10_H"},
                        {"German", 11, Naipe::Club, "J_C_DE"},    {"German", 13, Naipe::Club, "K_C"},
                        {"French", 13, Naipe::Diamond, "K_D_FR"}, {"Dutch", 12, Naipe::Heart, "Q_H_NL"}};
  for (const Case& c : cases) {
    look.language = c.language;
    Card* card = Add(CardPosition::Mesa, c.number, c.naipe);
    EXPECT_EQ(card->CardSprite(), c.picture);
    EXPECT_EQ(card->gameObject().name(), c.picture);
  }
  // The 5 passed in is dropped: a bomb has number -1, and the statistics keep hold of it.
  Card* bomb = Add(CardPosition::Mesa, 5, Naipe::Club, CardType::Bomb);
  EXPECT_EQ(bomb->CardSprite(), "card_bomb");
  EXPECT_EQ(bomb->CardNumber(), -1);
  EXPECT_EQ(board().Stats.TemCardBomb.get(), bomb);

  // Ordinary faces are looked up in the deck's picture set and special cards in SpriteAtlas.
  // Replacing each in turn shows that a missing picture is logged with the name of the set that
  // was searched.
  board().SpriteAtlasDeck1 = game::PictureSet("CardDeck1");
  Add(CardPosition::Mesa, 2, Naipe::Heart);
  EXPECT_TRUE(driver.Logged("Sprite <b>2_H</b> not found on CardDeck1"));
  board().SpriteAtlas = game::PictureSet("HudAtlas");
  Add(CardPosition::Mesa, -1, Naipe::Club, CardType::Hammer);
  EXPECT_TRUE(driver.Logged("Sprite <b>hammer</b> not found on HudAtlas"));

  look.back = 2;
  EXPECT_EQ(Add(CardPosition::Mesa, 3)->backSprite->sprite(), "backcard02");
}

TEST_F(CardPlay, StatisticsRunsAcrossTheWrap) {
  OpenEmpty();
  game::CoardBoardStatistics& s = board().Stats;
  // King to ace counts as a step up and ace to king as a step down, and each direction resets the
  // other. The ace is no faced card, so K, A, K leaves a faced run of 1 and not 3.
  s.SetLastCard(Add(CardPosition::Mesa, 13));
  s.SetLastCard(Add(CardPosition::Mesa, 1));
  EXPECT_EQ(s.CardsInARowAscending, 1);
  EXPECT_EQ(s.CardsInARowDescending, 0);
  s.SetLastCard(Add(CardPosition::Mesa, 13));
  EXPECT_EQ(s.CardsInARowDescending, 1);
  EXPECT_EQ(s.CardsInARowAscending, 0);
  EXPECT_EQ(s.FacedCardsInaRow, 1);
  s.SetCardsCombo(5);
  s.SetCardsCombo(0);
  EXPECT_EQ(s.MaxCombo, 5);
}

}  // namespace
}  // namespace test
