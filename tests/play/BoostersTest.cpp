/*
 * Drives the booster bar of a running level through clicks and the virtual clock, and compares the
 * profile's unit counts with what the bar, table and dialogs show. The tests put units straight
 * into the profile, write a small round and open it, then press a button and confirm in the use
 * panel. Others get their booster from a table card or from the shop. Units are taken when a
 * booster takes effect, so refusals and cancelled uses must leave the count as it was. Several
 * tests loop over cases on one driver, so profile and sounds carry over and are reset or compared
 * by difference.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "play/BoosterPrices.h"
#include "play/LevelBooster.h"
#include "play/LevelBoosters.h"
#include "play/LevelTest.h"
#include "play/formNewBooster.h"
#include "play/formTryBooster.h"

namespace test {
namespace {

using game::BoosterType;
using game::CardType;

// Shared steps for the booster tests. Own writes the unlocked flag and the count together, so
// Own(type, 0) gives an unlocked booster without units, the state in which its button opens the
// shop.
class Boosters : public LevelTest {
 protected:
  game::PlayerSaveData& profile() { return driver.services().player.Profile(); }
  void Own(BoosterType type, int count) {
    profile().Boosters.Unlocked(type) = true;
    profile().Boosters.Count(type) = count;
  }
  int Count(BoosterType type) { return profile().Boosters.Count(type); }
  game::LevelBoosters& bar() { return *game::LevelBoosters::instance; }
  std::string Name(BoosterType type) { return std::string(game::BoosterTypeName(type)); }
  // Presses a booster's button and lets its use panel come down.
  void Press(BoosterType type) {
    // A failed ASSERT leaves just this helper, not the calling test, so later failures in the same
    // test may merely follow from a button that couldn't be clicked. The 0.6 s let the panel
    // arrive before it is used.
    ASSERT_TRUE(driver.Click("booster:" + Name(type)));
    driver.Run(0.6);
  }
  // A level with two plain cards and the stock, opened.
  void OpenPlain() {
    // The two table cards are enough to keep the round going while a booster is tried. Calling
    // this again in a loop opens the level afresh with the profile as it stands by then.
    WriteRound(981, "", Row({5, 9}));
    Open(981);
  }
  int Played(const std::string& sound) {
    // Counts over all the sounds the driver has recorded, so a test with several cases has to
    // subtract an earlier count.
    const auto& s = driver.sounds();
    return static_cast<int>(std::count(s.begin(), s.end(), sound));
  }
};

TEST_F(Boosters, BringingIndexZeroToTheThirdSlotTurnsAnEightButtonBarSixTimes) {
  OpenPlain();
  // The bar reorders its own list, so plain pointers to the buttons are kept to tell afterwards
  // which button went where.
  std::vector<game::LevelBooster*> before;
  for (const auto& b : bar().Boosters) before.push_back(b.get());
  ASSERT_EQ(before.size(), 8u);
  bar().TrazPraPrimeiro(*before[0], 3);
  // Slot i must hold the old button (i + 6) % 8: slot 0 gets old 6, slot 1 old 7, and slot 2, the
  // third, old 0. With the starting order that reads Sword, Cannon, Shuffle.
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(bar().Boosters[i].get(), before[(i + 6) % 8]) << i;
  EXPECT_EQ(driver.Probe("bar.slots"), "Sword,Cannon,Shuffle");
}

// With every booster unlocked the bar turns left by itself every 10 s; with one locked, never.
TEST_F(Boosters, TheBarTurnsByItselfOnlyWhenEveryBoosterIsUnlocked) {
  for (bool all : {true, false}) {
    // The loop walks the enum by value from 0 to Cannon, so a type added after Cannon would stay
    // out of it. Cannon is then locked again in the second case.
    for (int i = 0; i <= static_cast<int>(BoosterType::Cannon); ++i) Own(static_cast<BoosterType>(i), 1);
    profile().Boosters.Unlocked(BoosterType::Cannon) = all;
    OpenPlain();
    // The timer is restarted after the level has opened, so the seconds spent opening don't count.
    // The checks at 9.9 and 10.1 s then lie on either side of the turn.
    bar().AutoMoveShopTickCount = game::LevelBoosters::kAutoMoveSeconds;
    driver.Run(9.9);
    EXPECT_EQ(driver.Probe("bar.slots"), "Shuffle,ExtraCards,ExtraSlot") << all;
    driver.Run(0.2);
    // One turn brings the last button to the front, so Cannon appears in the first slot and
    // ExtraSlot leaves the visible three.
    EXPECT_EQ(driver.Probe("bar.slots"), all ? "Cannon,Shuffle,ExtraCards" : "Shuffle,ExtraCards,ExtraSlot") << all;
  }
}

TEST_F(Boosters, TheCrystalBallTurnsUpTheThreeFaceDownCards) {
  std::vector<Placed> cards;
  // Each x gets one face-down 2 and one face-up 9, so three of the six cards need turning. The
  // ball must pick exactly those three and leave all six on the table.
  for (float x : {-300.0f, 0.0f, 300.0f}) {
    cards.push_back({CardType::Card, 2, x, 100, game::Naipe::Club, false, -1});
    cards.push_back({CardType::Card, 9, x, 60, game::Naipe::Heart, true, -2});
  }
  WriteRound(982, "", cards);
  Own(BoosterType::CrystalBall, 1);
  Open(982);
  Press(BoosterType::CrystalBall);
  EXPECT_EQ(driver.Probe("booster.active"), "CrystalBall");
  ASSERT_EQ(bar().CardsBoosterVaiAfetar.size(), 3u);
  ASSERT_TRUE(driver.Click("booster:use"));
  driver.Run(1);
  EXPECT_EQ(board().Mesa.size(), 6u);
  for (const game::Card* c : board().Mesa) EXPECT_TRUE(c->Info.Flipped) << c->FaceName();
  EXPECT_EQ(Count(BoosterType::CrystalBall), 0);
  EXPECT_EQ(Played("card_flip_bonus"), 5);
  EXPECT_EQ(driver.Probe("booster.active"), "");
}

// The undo waits a second; a table that forbids undo by then keeps the stock and the booster.
TEST_F(Boosters, UndoRunsAfterItsSecondAndConsumesNothingWhenForbiddenMeanwhile) {
  for (bool forbidden : {false, true}) {
    Own(BoosterType::Undo, 1);
    profile().PlayerHelp.FirstMistake = true;
    OpenPlain();
    driver.Run(0.5);
    // The stock is measured before a card is drawn. A completed undo brings it back to this size;
    // a forbidden one leaves it one card short.
    const size_t stock = board().Deck.size();
    ASSERT_TRUE(driver.Click("stock"));
    driver.Run(0.5);
    ASSERT_TRUE(board().CanUseUndowNow());
    Press(BoosterType::Undo);
    ASSERT_TRUE(driver.Click("booster:use"));
    // Undo is still allowed when the use button is clicked and is forbidden straight afterwards,
    // so permission has to be checked again when the second is up.
    if (forbidden) board().SetCanUseUndowNow(false);
    driver.Run(0.9);
    EXPECT_EQ(Count(BoosterType::Undo), 1) << "not before the second is up";
    driver.Run(1);
    EXPECT_EQ(Count(BoosterType::Undo), forbidden ? 1 : 0) << forbidden;
    EXPECT_EQ(board().Deck.size(), forbidden ? stock - 1 : stock) << forbidden;
  }
}

// Refused boosters say why in red and take nothing; the second pile's panel stays open, the undo's closes.
TEST_F(Boosters, RefusalsShowInRedAndConsumeNothing) {
  struct Case {
    BoosterType type;
    const char* text;
    bool staysOpen;
  };
  for (const Case& c :
       {Case{BoosterType::ExtraSlot, "alreadyunlocked", true}, Case{BoosterType::Undo, "noundo", false}}) {
    Own(c.type, 1);
    OpenPlain();
    // The two refusals have different causes: the extra slot is refused because the second pile is
    // open already, the undo because the table forbids it.
    if (c.type == BoosterType::ExtraSlot) board().UnlockDeck2();
    board().SetCanUseUndowNow(false);
    Press(c.type);
    EXPECT_EQ(bar().BoosterUseInfoText->text(), c.text);
    EXPECT_EQ(bar().BoosterUseInfoText->color(), game::LevelBoosters::kRefusal);
    EXPECT_TRUE(bar().CardsBoosterVaiAfetar.empty());
    ASSERT_TRUE(driver.Click("booster:use"));
    // Two seconds is longer than the undo's one second delay, so a use that was merely postponed
    // would show up as a missing unit.
    driver.Run(2);
    EXPECT_EQ(Count(c.type), 1) << c.text;
    EXPECT_EQ(driver.Probe("booster.active"), c.staysOpen ? Name(c.type) : "") << c.text;
  }
}

// A first booster card: its dialog, its flight to slot 0, one unit, the try
// prompt a second later; a Shuffle tried from the prompt is free, Extra Cards are not.
TEST_F(Boosters, AFirstBoosterCardUnlocksWithOneUnitAndOffersATry) {
  struct Case {
    CardType card;
    BoosterType booster;
    const char* face;
    const char* picture;
    int afterTry;
  };
  const Case cases[] = {{CardType::Shuffle, BoosterType::Shuffle, "shuffle", "card_shuffle", 1},
                        {CardType::ExtraCards, BoosterType::ExtraCards, "extracards", "card_extracards", 0}};
  for (const Case& c : cases) {
    // Clears units and unlocked flags, so the card is a first one in both cases.
    profile().Boosters = {};
    std::vector<Placed> cards = Row({5, 9});
    cards.push_back({c.card, -1, 200, 100});
    WriteRound(983, "", cards);
    Open(983);
    ASSERT_TRUE(driver.Click(std::string("card:") + c.face));
    driver.Run(0.5);
    EXPECT_EQ(driver.Probe("dialog"), "formNewBooster");
    game::formNewBooster& dialog = *bar().NewBooster;
    EXPECT_EQ(dialog.Booster->sprite(), c.picture);
    EXPECT_EQ(dialog.labelBoosterDescription->text(), bar().Find(c.booster)->info);
    ASSERT_TRUE(driver.Click("btOk"));
    driver.Run(2.5);
    EXPECT_EQ(Count(c.booster), 1);
    EXPECT_TRUE(profile().Boosters.Unlocked(c.booster));
    // rfind with position 0 can match only at the start, so this asks whether the new booster's
    // name leads the slot list.
    EXPECT_EQ(driver.Probe("bar.slots").rfind(Name(c.booster), 0), 0u) << driver.Probe("bar.slots");
    driver.Run(1.5);
    ASSERT_TRUE(game::formTryBooster::FormTryBoosterVisible) << c.face;
    Press(c.booster);
    EXPECT_FALSE(game::formTryBooster::FormTryBoosterVisible);
    EXPECT_EQ(driver.Probe("booster.active"), Name(c.booster));
    ASSERT_TRUE(driver.Click("booster:use"));
    driver.Run(3);
    // Both start the try with one unit. Shuffle still has 1 afterwards because the try was free,
    // while Extra Cards goes to 0.
    EXPECT_EQ(Count(c.booster), c.afterTry) << c.face;
    EXPECT_EQ(bar().TryBooster->Booster.get(), nullptr);
  }
}

TEST_F(Boosters, ASecondBoosterCardOnlyAddsAUnit) {
  // With the type unlocked beforehand the card skips the dialog and the try prompt, and the count
  // goes from 1 to 2.
  Own(BoosterType::Shuffle, 1);
  std::vector<Placed> cards = Row({5, 9});
  cards.push_back({CardType::Shuffle, -1, 200, 100});
  WriteRound(983, "", cards);
  Open(983);
  ASSERT_TRUE(driver.Click("card:shuffle"));
  driver.Run(0.5);
  EXPECT_EQ(driver.Probe("dialog"), "");
  driver.Run(4);
  EXPECT_EQ(Count(BoosterType::Shuffle), 2);
  EXPECT_FALSE(game::formTryBooster::FormTryBoosterVisible);
  EXPECT_EQ(driver.Probe("dialog"), "");
}

// A booster with no units opens the shop; five cost their price to the last coin.
TEST_F(Boosters, BuyingFiveTakesExactlyTheirPrice) {
  const int price = game::PriceOf(BoosterType::Shuffle).five;
  struct Case {
    int gold;
    int goldAfter;
    int count;
  };
  // The cases sit on both sides of the limit. The exact price leaves 0 gold and gives 5 units; one
  // coin less changes nothing, plays the wrong-card sound once and leaves the shop open.
  for (const Case& c : {Case{price, 0, 5}, Case{price - 1, price - 1, 0}}) {
    Own(BoosterType::Shuffle, 0);
    profile().Gold = c.gold;
    OpenPlain();
    Press(BoosterType::Shuffle);
    EXPECT_EQ(driver.Probe("dialog"), "BuyBooster");
    // The count is taken before the purchase, so sounds from the earlier case don't enter the
    // comparison.
    const int wrong = Played("sfx_wrongcard");
    ASSERT_TRUE(driver.Click("shop:5"));
    driver.Run(0.5);
    EXPECT_EQ(profile().Gold, c.goldAfter) << c.gold;
    EXPECT_EQ(Count(BoosterType::Shuffle), c.count) << c.gold;
    EXPECT_EQ(Played("sfx_wrongcard") - wrong, c.count == 0 ? 1 : 0) << c.gold;
    EXPECT_EQ(driver.Probe("dialog"), c.count == 0 ? "BuyBooster" : "") << c.gold;
  }
}

}  // namespace
}  // namespace test
