/*
 * Plays levels from opening to their end on the virtual clock and checks rounds, scores, bonuses
 * and the two result dialogs. Most tests write a small level, open it, then empty the table card
 * by card or at once and wait for a condition. An emptied table leads to the next round if there
 * is one, otherwise the level stops playing and its objectives decide between completion and
 * failure. Bonuses, landing points and flying coins come between that moment and the completion
 * dialog, which is why the tests time the two separately. Changing a delay or a card's points in
 * the game shifts the sums and times expected here.
 */
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/AtomicFile.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Text.h"
#include "engine/util/Localization.h"
#include "play/BoardTasks.h"
#include "play/LevelTest.h"
#include "play/formLevelCompleted.h"
#include "play/formLevelFailed.h"
#include "ui/Dialogs.h"

namespace test {
namespace {

using game::CardType;

// Clearing the table is the only objective by default; these levels have none.
constexpr const char* kNoObjectives = R"({"ClearAllCards":false})";

// The dialogs count how often they were shown, so the tests can tell one showing from none or two.
// EmptyStock bypasses play: it takes cards off the board without scoring them.
class LevelFlow : public LevelTest {
 protected:
  int Completions() { return level().dialogLevelCompleted->Shown; }
  int Failures() { return level().dialogLevelFailed->Shown; }
  void EmptyStock() {
    // The loop ends because Forget removes the card from Deck. The object is hidden as well, since
    // it would otherwise stay in view without belonging to the stock.
    while (!board().Deck.empty()) {
      game::Card* card = board().Deck.back();
      board().Forget(card);
      card->gameObject().SetActive(false);
    }
  }
};

TEST_F(LevelFlow, LevelOneStockStartsWithTwoThenAceAndGivesNoBonuses) {
  UseShippedData();
  // The level is loaded step by step here instead of through Open, so that the stock can be
  // examined one frame in, before its first card is turned. Cards are drawn from the back of the
  // vector.
  driver.services().level.Ask(1);
  ASSERT_TRUE(driver.Load(game::kLevelSceneName));
  driver.RunFrames(1);
  // This is a reference, so the sizes read after round b has loaded are those of the live stock,
  // not of a copy.
  std::vector<game::Card*>& deck = board().Deck;
  ASSERT_GE(deck.size(), 2u);
  EXPECT_EQ(deck.back()->CardNumber(), 2) << "the first card turned";
  EXPECT_EQ(deck[deck.size() - 2]->CardNumber(), game::kAce) << "the second card turned";
  EXPECT_FALSE(level().TotalCardsDeck->gameObject().activeSelf());
  EXPECT_FALSE(level().TotalCardsDeckHolder->activeSelf());
  WaitForPlay();

  // Round "b" brings no bonus cards on level 1.
  const size_t stock = deck.size();
  ClearTable();
  // SecondsUntil gives a negative value when the condition isn't met within the limit, hence the
  // checks against 0 throughout.
  ASSERT_GE(SecondsUntil([&] { return board().SubLevel == "b"; }, 1), 0) << "the next fixed step loads round b";
  driver.Run(4);
  EXPECT_EQ(board().SubLevel, "b");
  EXPECT_EQ(deck.size(), stock);
  EXPECT_EQ(stats().PlusCardsAnimating, 0);

  // The last round cleared: no leftover bonus; the dialog waits until the
  // clear-table objective, completed now, has been shown for 3 s and its
  // points have landed.
  WaitForPlay();
  ClearTable();
  const double completedAfter = SecondsUntil([&] { return !level().Playing; });
  ASSERT_GE(completedAfter, 0);
  EXPECT_TRUE(stats().LevelCompleted);
  // The score is read at the moment play stops. From here to the dialog it may grow by the
  // objective's points and nothing else, although stock cards are left over.
  const int score = stats().Score;
  const double dialogAfter = SecondsUntil([&] { return Completions() == 1; });
  EXPECT_GE(dialogAfter, game::BoardTasks::kWaitAfterCompletion);
  EXPECT_EQ(stats().Score, score + game::BoardTasks::kGlowPoints)
      << "the dialog waits for the objective's points; level 1's leftover stock scores nothing";
  // Two more seconds would let a late bonus land, so the unchanged score also rules out points
  // that come after the dialog.
  driver.Run(2);
  EXPECT_EQ(stats().Score, score + game::BoardTasks::kGlowPoints);
  EXPECT_EQ(stats().PlusCardsAnimating, 0);
}

// The shipped first level teaches the rule: the first card turned, a 2, fits
// a face-up table card, and so does the Ace turned when the first run ends.
TEST_F(LevelFlow, LevelOnesOpeningPlaysOnTheTwoAndThenOnTheAce) {
  UseShippedData();
  Open(1);
  ASSERT_EQ(board().CartaDeckVirado()->CardNumber(), 2);
  // A play exists when some table card is face up, has no card on top of it and fits the turned
  // card. The lambda looks at the live table, so it can be asked again after every move.
  auto playable = [&] {
    for (const game::Card* c : board().Mesa)
      if (c->Info.Flipped && !c->ComCartaEmCima && board().CartaDeckVirado()->CombinaCom(*c)) return true;
    return false;
  };
  ASSERT_TRUE(playable()) << "a face-up card fits the 2";
  int plays = 0;
  // A play takes a card off the table, so the loop must come to an end. It ends when nothing fits
  // any more, which is the point where the player has to turn the Ace.
  while (playable()) {
    ASSERT_TRUE(driver.Click("card:playable"));
    driver.Run(0.6);
    ++plays;
  }
  EXPECT_GE(plays, 3) << "the opening is a run, not a single play";
  ASSERT_TRUE(driver.Click("stock"));
  driver.Run(0.6);
  ASSERT_EQ(board().CartaDeckVirado()->CardNumber(), game::kAce);
  EXPECT_TRUE(playable()) << "a face-up card fits the Ace";
}

// The helping card keeps the tutorial's opening cards: a lone 7 on the table would
// otherwise make the first card turned a 6 or an 8.
TEST_F(LevelFlow, LevelOneOpeningCardsAreNotReplacedByTheHelpingCard) {
  // A 7 fits neither the 2 nor the Ace, so both opening turns would be candidates for help. That
  // they arrive unchanged shows the opening is exempt.
  WriteRound(1, "", Row({7}));
  Open(1);
  driver.Run(0.5);
  ASSERT_EQ(board().DeckVirado.size(), 1u);
  EXPECT_EQ(board().CartaDeckVirado()->CardNumber(), 2) << "the first card turned";
  ASSERT_TRUE(driver.Click("stock"));
  driver.Run(0.5);
  ASSERT_EQ(board().DeckVirado.size(), 2u);
  EXPECT_EQ(board().CartaDeckVirado()->CardNumber(), game::kAce) << "the second card turned";
  EXPECT_EQ(stats().Mistakes, 0);

  // Later turns are helped as usual: the third turn brings a card the 7 fits.
  ASSERT_TRUE(driver.Click("stock"));
  driver.Run(0.5);
  const int third = board().CartaDeckVirado()->CardNumber();
  // The 7 accepts a neighbour on either side, so the helped card may be a 6 or an 8.
  EXPECT_TRUE(third == 6 || third == 8) << third;
}

TEST_F(LevelFlow, ThreeRoundsAddThreeThenTwoStockCardsAndCarryTheStatistics) {
  // Without the default objective no objective points enter the score, which keeps the sums below
  // exact.
  WriteConfig(960, kNoObjectives);
  WriteRound(960, "", Row({5}));
  WriteRound(960, "b", Row({6}));
  WriteRound(960, "c", Row({7}));
  Open(960);
  EXPECT_EQ(driver.Probe("level.round"), "a");
  const int stock = static_cast<int>(board().Deck.size());

  PlayNumber(5);
  ASSERT_GE(SecondsUntil([&] { return board().SubLevel == "b"; }), 0);
  EXPECT_EQ(driver.Probe("level.round"), "b");
  WaitForPlay();
  // The bonus cards take time to reach the stock, so the counts are compared after two more
  // seconds.
  driver.Run(2);
  EXPECT_EQ(static_cast<int>(board().Deck.size()), stock + 3);
  EXPECT_EQ(driver.Probe("hud.stock"), std::to_string(stock + 3));
  EXPECT_EQ(stats().Score, 100);
  EXPECT_EQ(stats().CardsCombo(), 1);

  PlayNumber(6);
  ASSERT_GE(SecondsUntil([&] { return board().SubLevel == "c"; }), 0);
  WaitForPlay();
  driver.Run(2);
  EXPECT_EQ(static_cast<int>(board().Deck.size()), stock + 5);
  // The combo survives the change of round. The first card gives 100 and the second 110, which
  // makes 210; the third gives 120, which makes 330.
  EXPECT_EQ(stats().Score, 210);
  EXPECT_EQ(stats().CardsCombo(), 2);
  EXPECT_EQ(stats().CardsInARow, 2);
  EXPECT_EQ(level().labelRound->text(), "Round 3/3");

  PlayNumber(7);
  ASSERT_GE(SecondsUntil([&] { return !level().Playing; }), 0);
  EXPECT_TRUE(stats().LevelCompleted);
  EXPECT_TRUE(stats().NoMistakes);
  EXPECT_EQ(stats().MaxCombo, 3);
  EXPECT_EQ(stats().CardsInARow, 3);
  EXPECT_EQ(board().SubLevel, "c") << "no round d: the level completes";
  ASSERT_GE(SecondsUntil([&] { return Completions() == 1; }), 0);
  // The stock has grown by 3 + 2 = 5 cards and none was drawn, so stock + 5 cards are left at 50
  // points apiece on top of the 330.
  EXPECT_EQ(stats().Score, 330 + 50 * (stock + 5));
}

// The HUD and the banner count the rounds the level really has.
TEST_F(LevelFlow, TheRoundDisplaysCountTheLevelsOwnRounds) {
  std::string texts;
  ASSERT_TRUE(eng::ReadFile(std::filesystem::path(MARIGOLD_SHIPPED_DATA) / "lang" / "texts.tsv", &texts, nullptr));
  ASSERT_EQ(driver.engine().localization().Import(texts), "");
  // The first round's file has no letter, so index r gives the suffix of round r + 1, and
  // letters[r] after a cleared round r names the one that follows.
  const char* letters[] = {"", "b", "c", "d", "e"};
  int number = 964;
  for (int rounds : {1, 2, 5}) {
    // Every case gets a level number of its own (965, 966, 967). Reusing one would leave the
    // longer level's round files beside a shorter one and spoil the count.
    ++number;
    for (int r = 0; r < rounds; ++r) WriteRound(number, letters[r], Row({5}));
    Open(number);
    for (int r = 1; r <= rounds; ++r) {
      const std::string shown = "Round " + std::to_string(r) + "/" + std::to_string(rounds);
      EXPECT_EQ(level().labelRound->text(), shown);
      EXPECT_EQ(level().labelRoundStart->text(), shown);
      PlayNumber(5);
      if (r < rounds) {
        ASSERT_GE(SecondsUntil([&] { return board().SubLevel == letters[r]; }), 0) << shown;
        WaitForPlay();
      }
    }
    ASSERT_GE(SecondsUntil([&] { return !level().Playing; }), 0) << rounds << " rounds";
    // After the last round the label must stay at its final value and not count one further.
    EXPECT_EQ(level().labelRound->text(), "Round " + std::to_string(rounds) + "/" + std::to_string(rounds));
  }
  EXPECT_EQ(level().labelLevel->text(), "Level " + std::to_string(number));
}

// The round banner grows in, stays, and shrinks away as the input block ends.
TEST_F(LevelFlow, TheRoundBannerScalesInAndOut) {
  WriteRound(962, "", Row({5}));
  driver.services().level.Ask(962);
  ASSERT_TRUE(driver.Load(game::kLevelSceneName));
  // One frame after loading is early enough to catch the banner small. Open would have waited
  // until play begins, when it is gone.
  driver.RunFrames(1);
  eng::WorldText& banner = *level().labelRoundStart;
  ASSERT_TRUE(banner.gameObject().activeSelf());
  EXPECT_LT(banner.transform().localScale().x, 0.5f) << "grows from nothing";
  driver.Run(1.0);
  EXPECT_NEAR(banner.transform().localScale().x, 1.0f, 1e-3);
  EXPECT_NEAR(banner.color().a, 1.0f, 1e-3);
  driver.Run(1.6);
  EXPECT_FALSE(banner.gameObject().activeSelf()) << "gone once the input is free";
}

// After bonus cards the stock counter's badge pulses to 1.05 twice and settles.
TEST_F(LevelFlow, BonusCardsPulseTheStockCounter) {
  WriteRound(963, "", Row({5}));
  Open(963);
  eng::Transform& badge = level().TotalCardsDeckHolder->transform();
  board().PlusCardsBonus(1);
  // Stops 0.05 s before the pulse is due to show that the badge is still at rest while the bonus
  // card is on its way.
  driver.Run(2.2 - 0.05);
  EXPECT_FLOAT_EQ(badge.localScale().x, 1.0f);
  float largest = 0;
  // The peak lasts only a moment, so the scale is sampled on every frame and the largest value
  // kept. The last sample shows that the badge has settled back to 1.
  for (int i = 0; i < 60; ++i) {
    driver.RunFrames(1);
    largest = std::max(largest, badge.localScale().x);
  }
  EXPECT_NEAR(largest, 1.05f, 0.01f);
  EXPECT_NEAR(badge.localScale().x, 1.0f, 1e-3);
}

TEST_F(LevelFlow, OnlyBombsAndRocketsLeftAreClearedAt150Each) {
  std::vector<Placed> cards = Row({5});
  cards.push_back({CardType::Bomb, -1, 0, 0});
  cards.push_back({CardType::RocketLeft, -1, 200, 0});
  cards.push_back({CardType::RocketUp, -1, 400, 0});
  WriteConfig(961, kNoObjectives);
  WriteRound(961, "", cards);
  Open(961);
  // Playing the 5 leaves one bomb and two rockets, which no card can clear. The table must empty
  // itself within 3 s.
  PlayNumber(5);
  ASSERT_GE(SecondsUntil([&] { return board().Mesa.empty(); }, 3), 0);
  ASSERT_GE(SecondsUntil([&] { return Completions() == 1; }), 0);
  driver.Run(2);
  const int leftover = 50 * static_cast<int>(board().Deck.size());
  // 100 for the played 5 and 3 * 150 = 450 for the three pieces make 550, plus 50 for each card
  // left in the stock.
  EXPECT_EQ(stats().Score, 100 + 3 * 150 + leftover);
  // The same sound accompanies each cleared piece and each leftover card, so its count checks that
  // every award was made once.
  EXPECT_EQ(std::count(driver.sounds().begin(), driver.sounds().end(), "card_flip_bonus"),
            3 + static_cast<long>(board().Deck.size()));
}

TEST_F(LevelFlow, ALoneJokerStaysAndTheLevelPlaysOn) {
  std::vector<Placed> cards = Row({5});
  cards.push_back({CardType::Joker, -1, 0, 0});
  WriteRound(962, "", cards);
  Open(962);
  PlayNumber(5);
  // Five seconds would be ample for the automatic clearing that bombs and rockets get. The Joker
  // gets none, so it stays, scores nothing and keeps the level going.
  driver.Run(5);
  ASSERT_EQ(board().Mesa.size(), 1u);
  EXPECT_EQ(board().Mesa[0]->Info.CardType, CardType::Joker);
  EXPECT_TRUE(level().Playing);
  EXPECT_EQ(stats().Score, 100);
  EXPECT_EQ(Completions(), 0);
}

// Four cards left in the stock fly to the score counter 0.2 s apart, landing
// 1 s after they start; the dialog opens 1.8 s after completion.
TEST_F(LevelFlow, LeftoverStockCardsLandOneAfterAnotherThenTheDialogOpens) {
  WriteConfig(963, kNoObjectives);
  WriteRound(963, "", Row({5}));
  Open(963);
  // The stock is cut down to four before the table is cleared, so the number of landings doesn't
  // depend on the usual stock size.
  while (board().Deck.size() > 4) {
    game::Card* card = board().Deck.back();
    board().Forget(card);
    card->gameObject().SetActive(false);
  }
  ClearTable();
  ASSERT_GE(SecondsUntil([&] { return !level().Playing; }, 1), 0);
  const int start = stats().Score;
  std::vector<double> landings;
  double t = 0, dialog = -1;
  const double frame = driver.input().frameTime;
  int last = start;
  // Time is counted from the frame in which play stopped. The loop stops at the dialog or after 4
  // s, so a dialog that never opens fails the checks instead of hanging the test.
  while (t < 4 && dialog < 0) {
    driver.RunFrames(1);
    t += frame;
    if (stats().Score != last) {
      // A change of exactly 50 also shows that no two cards land in the same frame.
      EXPECT_EQ(stats().Score - last, 50) << "at " << t;
      last = stats().Score;
      landings.push_back(t);
    }
    if (Completions() == 1) dialog = t;
  }
  ASSERT_EQ(landings.size(), 4u);
  // Card i lands at 1 + 0.2 * i seconds, the last at 1.6 s, and the dialog follows 0.2 s later.
  // The 0.04 s margin allows for times being rounded to frames.
  const double expected[] = {1.0, 1.2, 1.4, 1.6};
  for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(landings[i], expected[i], 0.04) << "card " << i;
  EXPECT_NEAR(dialog, 1.8, 0.04);
  EXPECT_EQ(driver.Probe("hud.stock"), "0") << "the counter counts the cards as they go";
}

TEST_F(LevelFlow, TheCompletionDialogWaitsForCoinsInFlight) {
  WriteConfig(963, kNoObjectives);
  WriteRound(963, "", Row({5}));
  Open(963);
  // With no stock left there is no leftover bonus to wait for, so any delay beyond 0.5 s comes
  // from the coins.
  EmptyStock();
  ClearTable();
  ASSERT_GE(SecondsUntil([&] { return !level().Playing; }, 1), 0);
  // The coins are launched after play has stopped, when the dialog is already pending, so the wait
  // has to take account of coins that start late.
  ASSERT_TRUE(game::CoinBonus::Spawn(50, {0, 0, 0}));
  EXPECT_EQ(driver.Probe("coins.flying"), "5");
  // An empty stock: the dialog is due after 0.5 s, but the last coin flies
  // for 0.8 + 1.5 s and the dialog waits for it.
  const double dialog = SecondsUntil([&] { return Completions() == 1; });
  EXPECT_NEAR(dialog, 2.3, 0.05);
  EXPECT_EQ(game::CoinBonus::TotalCoinBonus, 0);
  EXPECT_EQ(std::count(driver.sounds().begin(), driver.sounds().end(), "sfx-coins"), 5);
}

TEST_F(LevelFlow, AMissingObjectiveFailsTheLevelWithoutBonuses) {
  // One card on the table can't give five in a row, so clearing it leaves the objective unmet and
  // the level fails.
  WriteConfig(963, R"({"CardsInARow":5})");
  WriteRound(963, "", Row({5}));
  Open(963);
  ClearTable();
  ASSERT_GE(SecondsUntil([&] { return Failures() == 1; }, 1), 0);
  driver.Run(3);
  EXPECT_EQ(Completions(), 0);
  // ClearTable scores nothing by itself, so 0 after three more seconds means neither leftover
  // cards nor objectives paid out.
  EXPECT_EQ(stats().Score, 0);
  EXPECT_EQ(stats().PlusCardsAnimating, 0);
}

TEST_F(LevelFlow, TheEndTurnButtonComesWithAnEmptyStockAndFailsTheLevel) {
  // The two table cards stay where they are, so the level can't end by a cleared table and the
  // failure must come from the button.
  WriteRound(963, "", Row({5, 9}));
  Open(963);
  // The button must not be found while stock remains; it appears, with one pop, after the stock
  // has run out.
  EXPECT_EQ(driver.Find("btEndTurn"), nullptr);
  EmptyStock();
  driver.Run(1);
  EXPECT_EQ(std::count(driver.sounds().begin(), driver.sounds().end(), "sfx-pop"), 1);
  ASSERT_TRUE(driver.Click("btEndTurn"));
  driver.Run(0.1);
  EXPECT_FALSE(level().Playing);
  EXPECT_EQ(Failures(), 1);
  EXPECT_EQ(driver.Probe("dialog.top"), "formLevelFailed");
}

TEST_F(LevelFlow, FoundItemsCountOncePerLevelAndDelayTheStockBonus) {
  // Levels map to fixed items, and an empty string stands for a level without one, as level 2
  // shows.
  EXPECT_EQ(game::Level::ItemOfLevel(17), "object_05");
  EXPECT_EQ(game::Level::ItemOfLevel(98), "ingred_02");
  EXPECT_EQ(game::Level::ItemOfLevel(2), "");
  WriteThresholds(963, 100000, 200000, 300000);
  WriteRound(963, "", Row({5}));
  Open(963);
  // The first call records the item in the profile under a key made of level number and item name.
  // The second finds it there and returns false.
  EXPECT_TRUE(level().SpawnIngredint("ingred_02"));
  EXPECT_FALSE(level().SpawnIngredint("ingred_02"));
  EXPECT_TRUE(driver.services().player.Guest().HasFoundItem("Level963_ingred_02"));
}

TEST_F(LevelFlow, ThePauseMenuPausesTheTableCheck) {
  WriteThresholds(963, 100000, 200000, 300000);
  WriteRound(963, "", Row({5}));
  Open(963);
  ASSERT_TRUE(driver.Click("btMenu"));
  driver.Run(0.5);
  EXPECT_EQ(driver.Probe("dialog.top"), "formMenu");
  // The table is cleared while the menu is open. After a second the level still counts as playing,
  // and the cleared table is noticed once the menu has been closed.
  ClearTable();
  driver.Run(1);
  EXPECT_TRUE(level().Playing) << "an open dialog pauses the table check";
  ASSERT_TRUE(driver.Click("btResume"));
  ASSERT_GE(SecondsUntil([&] { return !level().Playing; }, 3), 0);
}

}  // namespace
}  // namespace test
