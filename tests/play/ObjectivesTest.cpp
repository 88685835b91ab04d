#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/util/Localization.h"
#include "play/BoardTask.h"
#include "play/BoardTasks.h"
#include "play/LevelTest.h"
#include "play/formLevelCompleted.h"
#include "play/formLevelFailed.h"
#include "play/formMistake.h"
#include "ui/Dialogs.h"

namespace test {
namespace {

using game::Naipe;
using game::TaskType;

constexpr int kLevel = 970;
constexpr int kJack = 11, kQueen = 12;
constexpr Naipe C = Naipe::Club, D = Naipe::Diamond, H = Naipe::Heart, S = Naipe::Spade;

// One step of a scenario: play the table card of that number and suit, or
// (number 0) turn the stock.
struct Step {
  int number;
  Naipe naipe = C;
};
constexpr Step kStock{0};

class Objectives : public LevelTest {
 protected:
  // The English texts, as the root loads them.
  void LoadTexts() {
    std::ifstream in(std::string(MARIGOLD_SHIPPED_DATA) + "/lang/tasks.tsv", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    ASSERT_EQ(driver.engine().localization().Import(text.str()), "");
  }

  // A level whose table holds every card the steps play, plus one more that
  // is never played, so the level goes on.
  void OpenWith(const std::string& tasks, const std::vector<Step>& steps) {
    std::vector<Placed> cards;
    auto add = [&](int number, Naipe naipe) {
      const size_t i = cards.size();
      cards.push_back({game::CardType::Card, number, -550.0f + 100.0f * static_cast<float>(i % 12),
                       250.0f - 150.0f * static_cast<float>(i / 12), naipe});
    };
    for (const Step& s : steps)
      if (s.number) add(s.number, s.naipe);
    for (int n = 1; n <= game::kKing; ++n) {
      const bool used =
          std::any_of(steps.begin(), steps.end(), [n](const Step& s) { return s.number == n && s.naipe == S; });
      if (!used) {
        add(n, S);
        break;
      }
    }
    WriteConfig(kLevel, tasks);
    WriteRound(kLevel, "", cards);
    Open(kLevel);
  }

  void Do(const Step& step) {
    if (!step.number) {
      ASSERT_TRUE(driver.Click("stock"));
      driver.Run(0.5);
      return;
    }
    game::Card* target = nullptr;
    for (game::Card* c : board().Mesa)
      if (c->Info.CardNumber == step.number && c->Info.CardNaipe == step.naipe) target = c;
    ASSERT_NE(target, nullptr) << step.number;
    // The waste top is changed only when it does not fit already, so a run of
    // plays keeps its real order.
    game::Card* top = board().CartaDeckVirado();
    if (!top->CombinaCom(*target)) top->SetCardNumber(step.number == game::kAce ? game::kKing : step.number - 1);
    ASSERT_TRUE(driver.Click("card:" + target->FaceName())) << step.number;
    driver.Run(0.2);
  }

  game::BoardTasks& tasks() { return *game::BoardTasks::instance; }
  game::BoardTask* Row(TaskType type) {
    for (const auto& task : tasks().BoardTasksList)
      if (task && task->TaskType == type) return task.get();
    return nullptr;
  }
  void EmptyStock() {
    while (!board().Deck.empty()) {
      game::Card* card = board().Deck.back();
      board().Forget(card);
      card->gameObject().SetActive(false);
    }
  }
};

// The rows come in their fixed order whatever the settings' order, with
// their placeholders filled: the run's short text puts the progress first,
// the score's puts the target first.
TEST_F(Objectives, RowsComeInTheirFixedOrderWithTheirTexts) {
  LoadTexts();
  OpenWith(R"({"MinScore":100,"AlterningColorsInaRow":2,"NoErrors":true,"ClubsInaRow":4,"CardsInARow":3})", {});
  EXPECT_EQ(driver.Probe("tasks"),
            "In a row: 0/3 | Clubs in a row: 0/4 | No mistakes | Score: 0/100 | Red, black: 0/2 | Clear the table");
  EXPECT_EQ(driver.Probe("tasks.completed"), "0");
  EXPECT_EQ(driver.Probe("tasks.all"), "false");
  EXPECT_EQ(Row(TaskType::ClubsInaRow)->TextFull, "Play 4 clubs in a row (0/4)");
  EXPECT_EQ(tasks().labelTop->text(), "In a row: 0/3");
}

TEST_F(Objectives, ALevelWithoutObjectivesIsAlwaysDone) {
  OpenWith(R"({"ClearAllCards":false})", {});
  EXPECT_TRUE(tasks().BoardTasksList.empty());
  EXPECT_TRUE(tasks().AllCompleted());
  EXPECT_FALSE(tasks().NeedWait());
}

struct RunCase {
  const char* name;
  const char* tasks;
  TaskType type;
  std::vector<Step> steps;
  // The step (from 0) whose play completes the row; the steps after it break the run.
  size_t completesAt;
};

// Each row completes at the play that reaches its target and stays completed
// when the run breaks afterwards.
TEST_F(Objectives, RunsCompleteWhenTheyReachTheirTargetAndStayCompleted) {
  const std::vector<RunCase> cases{
      {"ascending 5,6,7,8",
       R"({"CardsInARowAscending":3})",
       TaskType::CardsInaRowAscending,
       {{5}, {6}, {7}, {8}, {3, H}},
       3},
      {"King then Ace rises",
       R"({"CardsInARowAscending":1})",
       TaskType::CardsInaRowAscending,
       {{game::kKing}, {game::kAce}},
       1},
      {"descending", R"({"CardsInARowDescending":2})", TaskType::CardsInaRowDescending, {{9}, {8}, {7}, {2, H}}, 2},
      {"clubs across a stock turn", R"({"ClubsInaRow":3})", TaskType::ClubsInaRow, {{5}, {6}, kStock, {9}, {4, H}}, 3},
      {"no face cards, a Jack resets",
       R"({"NoFacedCardsInaRow":6})",
       TaskType::NoFacedCards,
       {{2}, {3}, {4}, {5}, {6}, {kJack}, {7}, {8}, {9}, {10}, {2, H}, {3, H}, {kQueen}},
       11},
      {"alternating colours",
       R"({"AlterningColorsInaRow":4})",
       TaskType::AlternatingColors,
       {{5}, {6, H}, {7, S}, {8, D}, {9}, {10}},
       4},
      {"red cards", R"({"RedCardsInaRow":2})", TaskType::RedCardsInaRow, {{5, H}, {6, D}, {7}}, 1},
      {"face cards", R"({"FacedCardsInaRow":2})", TaskType::FacedCards, {{kJack}, {kQueen}, {2}}, 1},
  };
  for (const RunCase& c : cases) {
    SCOPED_TRACE(c.name);
    OpenWith(c.tasks, c.steps);
    game::BoardTask* row = Row(c.type);
    ASSERT_NE(row, nullptr);
    for (size_t i = 0; i < c.steps.size(); ++i) {
      Do(c.steps[i]);
      EXPECT_EQ(row->Completed(), i >= c.completesAt) << "after step " << i;
    }
  }
}

// Ten table plays in a row: a stock turn after nine starts the count again,
// a joker from the power-up pile does not.
TEST_F(Objectives, TenInARowIsResetByTheStockButNotByAPowerUpJoker) {
  std::vector<Step> steps;
  for (int n = 1; n <= 9; ++n) steps.push_back({n});
  steps.push_back(kStock);
  for (int n = 1; n <= 10; ++n) steps.push_back({n, H});
  OpenWith(R"({"CardsInARow":10})", steps);
  game::BoardTask* row = Row(TaskType::CardsInaRow);
  for (size_t i = 0; i < 10; ++i) Do(steps[i]);
  EXPECT_EQ(stats().CardsInARow, 0);
  EXPECT_FALSE(row->Completed());
  for (size_t i = 10; i < 15; ++i) Do(steps[i]);

  game::Card* joker = board().AddCard(game::CardPosition::DeckPowerUps, game::CardType::Joker, 0, C, true,
                                      game::ObstacleKind::None, true);
  ASSERT_NE(joker, nullptr);
  joker->FlipToDeckVirado(1);
  driver.Run(0.5);
  EXPECT_EQ(stats().CardsInARow, 5);

  for (size_t i = 15; i < 19; ++i) Do(steps[i]);
  EXPECT_FALSE(row->Completed());
  Do(steps[19]);
  EXPECT_TRUE(row->Completed());
}

// The score row reads the credited score, not the rolling display, and
// completes in the next fixed step.
TEST_F(Objectives, MinimumScoreCompletesFromTheCreditedScore) {
  OpenWith(R"({"MinScore":5000})", {});
  game::BoardTask* row = Row(TaskType::MinPoints);
  stats().Score = 4999;
  driver.RunFrames(2);
  EXPECT_FALSE(row->Completed());
  stats().Score = 5000;
  driver.RunFrames(1);
  EXPECT_TRUE(row->Completed());
  EXPECT_NE(driver.Probe("hud.score"), "5000") << "the display is still rolling";
}

// A card that fits nowhere, or a stock turn while a card could be played:
// the mistake dialog opens in the next fixed step, once, and leads to the
// failure dialog, which says why.
TEST_F(Objectives, AMistakeOpensTheMistakeDialogOnceAndThenTheFailure) {
  LoadTexts();
  for (const bool byStock : {true, false}) {
    SCOPED_TRACE(byStock ? "stock turned" : "wrong card");
    OpenWith(R"({"NoErrors":true})", {{5}, {9}});
    game::Card* five = nullptr;
    for (game::Card* c : board().Mesa)
      if (c->Info.CardNumber == 5) five = c;
    game::Card* top = board().CartaDeckVirado();
    top->SetCardNumber(byStock ? 4 : 12);
    driver.Run(0.5);
    (byStock ? board().Deck.back() : five)->Click();
    EXPECT_EQ(stats().Mistakes, 1);
    EXPECT_EQ(driver.Probe("dialog.top"), "");
    driver.RunFrames(1);
    EXPECT_EQ(stats().Mistakes, -1);
    EXPECT_EQ(driver.Probe("dialog.top"), "formMistake");
    driver.Run(1);
    ASSERT_TRUE(driver.Click("btOk"));
    driver.Run(1);
    EXPECT_EQ(driver.Probe("dialog.top"), "formLevelFailed");
    EXPECT_EQ(std::count_if(game::Dialogs::Modals.begin(), game::Dialogs::Modals.end(),
                            [](const auto& d) { return d && d->gameObject().name() == "formMistake"; }),
              1);
    game::formLevelFailed& failed = *level().dialogLevelFailed;
    EXPECT_EQ(failed.labelReason->text(), "A mistake was made, and this level allows none.");
    EXPECT_EQ(failed.Objective1Sprite->sprite(), game::formLevelFailed::kRibbonMissed);
    EXPECT_FALSE(failed.Objective1Check->activeSelf());
  }
}

// A row completed with the last play: the completion dialog waits until it
// has been completed for 3 s and its points have landed; each completed row
// pays 600.
TEST_F(Objectives, TheCompletionDialogWaitsForALateObjective) {
  LoadTexts();
  WriteConfig(kLevel, R"({"CardsInARow":2})");
  WriteRound(kLevel, "", LevelTest::Row({5, 6}));
  Open(kLevel);
  EmptyStock();
  Do({5});
  game::Card* six = board().Mesa.front();
  ASSERT_TRUE(driver.Click("card:" + six->FaceName()));
  const double completed = SecondsUntil([&] { return !level().Playing; });
  ASSERT_GE(completed, 0);
  EXPECT_TRUE(tasks().NeedWait());
  const double dialog = SecondsUntil([&] { return level().dialogLevelCompleted->Shown == 1; });
  EXPECT_GE(dialog, game::BoardTasks::kWaitAfterCompletion);
  EXPECT_LT(dialog, game::BoardTasks::kWaitAfterCompletion + 1);
  EXPECT_FALSE(tasks().NeedWait());
  // The two plays, then 600 for each of the two rows, landed before the dialog.
  EXPECT_EQ(stats().Score, 100 + 110 + 2 * game::BoardTasks::kGlowPoints);
  EXPECT_EQ(level().dialogLevelCompleted->labelScore->text(), "Score: 1410");
}

// One objective: both result dialogs hide the second line; a completed
// objective gets the green ribbon and its check mark.
// The last plays' points still fly when the table is cleared: the level ends
// once they have landed, so they count for the score objective.
TEST_F(Objectives, TheLastPlaysPointsCountForTheScoreObjective) {
  WriteConfig(kLevel, R"({"MinScore":210})");
  WriteRound(kLevel, "", LevelTest::Row({5, 6}));
  Open(kLevel);
  EmptyStock();
  Do({5});
  ASSERT_TRUE(driver.Click("card:" + board().Mesa.front()->FaceName()));
  ASSERT_GE(SecondsUntil([&] { return !level().Playing; }), 0);
  EXPECT_EQ(stats().Score, 100 + 110);
  EXPECT_TRUE(Row(TaskType::MinPoints)->Completed());
  ASSERT_GE(SecondsUntil([&] { return level().dialogLevelCompleted->Shown == 1; }), 0);
  EXPECT_EQ(level().dialogLevelFailed->Shown, 0);
}

TEST_F(Objectives, OneObjectiveHidesTheSecondLineInBothDialogs) {
  LoadTexts();
  OpenWith(R"({})", {});
  ClearTable();
  ASSERT_GE(SecondsUntil([&] { return level().dialogLevelCompleted->Shown == 1; }), 0);
  game::formLevelCompleted& done = *level().dialogLevelCompleted;
  EXPECT_EQ(done.labelObjective1->text(), "Clear every card from the table");
  EXPECT_FALSE(done.Objective2Holder->activeSelf());

  game::formLevelFailed& failed = *level().dialogLevelFailed;
  failed.Show();
  EXPECT_EQ(failed.Title1->text(), "Clear every card from the table");
  EXPECT_EQ(failed.Objective1Sprite->sprite(), game::formLevelFailed::kRibbonDone);
  EXPECT_TRUE(failed.Objective1Check->activeSelf());
  EXPECT_FALSE(failed.Objective2Sprite->gameObject().activeSelf());
}

// A missed objective: the failure dialog names it with a red ribbon, says
// why, and shows the score; the second objective gets its own line.
TEST_F(Objectives, AMissedObjectiveFailsWithARedRibbonAndTheReason) {
  LoadTexts();
  OpenWith(R"({"CardsInARow":5})", {{7}});
  Do({7});
  ClearTable();
  ASSERT_GE(SecondsUntil([&] { return level().dialogLevelFailed->Shown == 1; }), 0);
  game::formLevelFailed& failed = *level().dialogLevelFailed;
  EXPECT_EQ(failed.Title1->text(), "Play 5 cards in a row without turning the stock (1/5)");
  EXPECT_EQ(failed.Objective1Sprite->sprite(), game::formLevelFailed::kRibbonMissed);
  EXPECT_FALSE(failed.Objective1Check->activeSelf());
  EXPECT_EQ(failed.Objective2Sprite->sprite(), game::formLevelFailed::kRibbonDone) << "the table was cleared";
  EXPECT_EQ(failed.labelReason->text(), "The table is clear, but a goal was missed:");
  EXPECT_EQ(failed.labelScore->text(), "Score: " + std::to_string(stats().Score));
  // The cleared table's 600 arrive after the dialog opened; the score follows.
  driver.Run(4);
  EXPECT_EQ(failed.labelScore->text(), "Score: " + std::to_string(stats().Score));
  EXPECT_GE(stats().Score, game::BoardTasks::kGlowPoints);
}

// The top line follows the first row not done; a row just completed stays
// on it, underlined, for 2 s; a completed row's label is underlined and its
// progress shows the target.
TEST_F(Objectives, TheTopLineFollowsTheRowBeingWorkedOn) {
  LoadTexts();
  OpenWith(R"({"RedCardsInaRow":1,"NoFacedCardsInaRow":3})", {{5, H}});
  Do({5, H});
  game::BoardTask* red = Row(TaskType::RedCardsInaRow);
  ASSERT_TRUE(red->Completed());
  EXPECT_EQ(tasks().labelTop->text(), "<u>Red in a row: 1/1</u>");
  EXPECT_EQ(red->label->text(), "<u>Play 1 red cards in a row (1/1)</u>");
  driver.Run(game::BoardTasks::kTopLineHold);
  EXPECT_EQ(tasks().labelTop->text(), "No face cards: 1/3");
}

TEST_F(Objectives, TheBoardOpensAndClosesToItsSizes) {
  OpenWith(R"({"CardsInARow":3})", {});
  game::BoardTasks& board = tasks();
  EXPECT_FALSE(board.isOpen);
  EXPECT_FLOAT_EQ(board.Board->sizeDelta().y, static_cast<float>(board.MinSize));
  // Open, it fits its two rows.
  EXPECT_FLOAT_EQ(
      static_cast<float>(board.MaxSize),
      static_cast<float>(board.MinSize) + 2 * game::BoardTasks::kRowHeight + game::BoardTasks::kRowsPadding);
  ASSERT_TRUE(driver.Click("btTasks"));
  driver.Run(game::BoardTasks::kOpenSeconds + 0.05);
  EXPECT_TRUE(board.isOpen);
  EXPECT_FLOAT_EQ(board.Board->sizeDelta().x, game::BoardTasks::kWidth);
  EXPECT_FLOAT_EQ(board.Board->sizeDelta().y, static_cast<float>(board.MaxSize));
  EXPECT_EQ(board.Canvas->sortingOrder, game::BoardTasks::kOpenOrder);
  eng::CanvasGroup* rows = board.Panel->GetComponent<eng::CanvasGroup>();
  EXPECT_FLOAT_EQ(rows->alpha(), 1);
  board.OpenClose();
  driver.Run(game::BoardTasks::kOpenSeconds + 0.05);
  EXPECT_FALSE(board.isOpen);
  EXPECT_FLOAT_EQ(board.Board->sizeDelta().y, static_cast<float>(board.MinSize));
  // Open, it fits its two rows.
  EXPECT_FLOAT_EQ(
      static_cast<float>(board.MaxSize),
      static_cast<float>(board.MinSize) + 2 * game::BoardTasks::kRowHeight + game::BoardTasks::kRowsPadding);
  EXPECT_EQ(board.Canvas->sortingOrder, 0);
  EXPECT_FLOAT_EQ(rows->alpha(), 0) << "the rows hide once the board has closed";
}

}  // namespace
}  // namespace test
