#include "LevelBot.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <sstream>

#include <unistd.h>

#include "app/ComposeGame.h"
#include "app/HeadlessPlatform.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/data/Paths.h"
#include "engine/util/Random.h"
#include "play/BoardTask.h"
#include "play/BoardTasks.h"
#include "play/Level.h"
#include "play/LevelBoosters.h"
#include "play/formLevelCompleted.h"
#include "play/formNewBooster.h"
#include "scenes/LevelScene.h"
#include "table/Card.h"
#include "table/CardBoard.h"
#include "table/CardObstacles.h"
#include "table/CoardBoardStatistics.h"
#include "table/TableBoosters.h"
#include "ui/Dialogs.h"

namespace bot {
namespace {

using game::Card;
using game::CardBoard;

// The virtual clock moves in steps this long: every tween of a move ends
// within a few steps, and the cover boxes settle on the fixed steps inside.
constexpr double kStep = 0.1;
// Longest wait for the table to take input again, and most moves a play.
constexpr int kIdleSteps = 400;
constexpr int kMaxMoves = 600;
// The frames after a win, each as long as the engine takes one, until the score is final.
constexpr double kEndFrame = 0.3;
constexpr int kEndFrames = 200;
// How far the look-ahead follows a run of face-up cards.
constexpr int kLookAhead = 6;
// What a play is worth: each card of the run it starts, each card it frees,
// each open objective whose run it carries on (or breaks).
constexpr int kRunWeight = 10;
constexpr int kFreeWeight = 1;
constexpr int kObjectiveWeight = 30;
// What a stock card is worth to keep, against a play that breaks an objective's run.
constexpr int kStockCardCost = 15;
// Stock cards the extra-cards booster adds.
constexpr int kExtraCards = 5;

bool Fits(int a, int b) { return a == b + 1 || b == a + 1 || (a == 1 && b == 13) || (a == 13 && b == 1); }

// A table card with nothing on it, as the table judges it when the card is clicked.
bool Uncovered(Card* c) { return !c->CheckComCartasEmCima(); }

// A table card the player can click now: face up, nothing on it, not held by an obstacle.
bool Open(Card* c) { return c->Info.Flipped && Uncovered(c) && c->PodeCombinar(); }

// The longest run of open ordinary cards that can follow `number` (each used once).
int RunLength(int number, std::vector<int>& open, int depth) {
  if (depth == 0) return 0;
  int best = 0;
  for (int& n : open) {
    if (n == 0 || !Fits(number, n)) continue;
    const int taken = n;
    n = 0;
    best = std::max(best, 1 + RunLength(taken, open, depth - 1));
    n = taken;
  }
  return best;
}

// A card the tool opens: a key a lock, a hammer a rock.
bool Opens(const Card& tool, const Card& target) {
  const game::ObstacleKind o = target.Obstacle();
  return tool.Info.CardType == game::CardType::Key ? o == game::ObstacleKind::Lock : game::IsRock(o);
}

// An uncovered table card `tool` opens, or null.
Card* ToolTarget(const CardBoard& b, const Card& tool) {
  for (Card* c : b.Mesa)
    if (Uncovered(c) && Opens(tool, *c)) return c;
  return nullptr;
}

// Cards that lose their last cover when `card` goes.
int Frees(const Card* card) {
  int freed = 0;
  for (const Card* below : card->CartasEmBaixo)
    if (below->CartasEmCima.size() == 1) ++freed;
  return freed;
}

bool PlainCardLeft(const CardBoard& b) {
  return std::any_of(b.Mesa.begin(), b.Mesa.end(),
                     [](const Card* c) { return c->Info.CardType == game::CardType::Card; });
}

// The open objectives whose runs a play of `card` carries on, less those it
// breaks: the task board tells the player what the level asks for.
int ObjectiveValue(const CardBoard& b, Card& card) {
  const game::BoardTasks* tasks = game::BoardTasks::instance;
  if (!tasks) return 0;
  game::CoardBoardStatistics after = b.Stats;
  after.SetLastCard(&card);
  int value = 0;
  for (const eng::Ref<game::BoardTask>& row : tasks->BoardTasksList) {
    if (!row || row->Completed()) continue;
    const int before = game::BoardTask::CounterIn(row->TaskType, b.Stats);
    const int now = game::BoardTask::CounterIn(row->TaskType, after);
    if (now > before)
      value += kObjectiveWeight;
    else if (now < before)
      value -= kObjectiveWeight;
  }
  return value;
}

// Whether an open card would carry on an open objective's run, once it fits.
bool RunCanGoOn(const CardBoard& b) {
  return std::any_of(b.Mesa.begin(), b.Mesa.end(), [&](Card* c) {
    return c->Info.CardType == game::CardType::Card && Open(c) && ObjectiveValue(b, *c) > 0;
  });
}

// Turning the stock while a card could be played: it costs a stock card,
// ends the row of plays in a row and counts as a mistake.
int StockTurnValue(const CardBoard& b) {
  int value = -kStockCardCost;
  const game::BoardTasks* tasks = game::BoardTasks::instance;
  if (!tasks) return value;
  for (const eng::Ref<game::BoardTask>& row : tasks->BoardTasksList) {
    if (!row || row->Completed()) continue;
    if (row->TaskType == game::TaskType::NoMistakes) return std::numeric_limits<int>::min();
    if (row->TaskType == game::TaskType::CardsInaRow && b.Stats.CardsInARow > 0) value -= kObjectiveWeight;
  }
  return value;
}

// The boosters the bot may use when told to, each once a play, when it is
// stuck with an empty stock: five more stock cards, then a joker, then a
// shuffle of the table's plain cards. (A second waste pile would only empty
// the stock faster.)
bool UseBooster(CardBoard& b, int& used) {
  switch (used++) {
    case 0:
      b.PlusCardsBonus(kExtraCards);
      return true;
    case 1:
      b.UseJoker();
      return true;
    case 2: {
      std::vector<eng::Ref<Card>>& targets = CardBoard::Seams().boosters->Targets();
      targets.clear();
      for (Card* c : b.Mesa)
        if (c->Info.CardType == game::CardType::Card && c->Obstacle() == game::ObstacleKind::None)
          targets.emplace_back(c);
      if (targets.size() < 2) return false;
      b.DoShuffle();
      return true;
    }
    default:
      return false;
  }
}

// Closes the dialogs that stay open, as a player would to play on: the
// new-booster dialog through its own button, which sends the card on to the
// booster bar; the others (hints, the try prompt) without using anything.
void CloseDialogs() {
  game::formNewBooster* found = game::LevelBoosters::NewBoosterDialog();
  if (found && game::Dialogs::IsOpen(*found)) found->Close();
  game::Dialogs::CloseModals();
}

// The lower quartile, median and upper quartile of `scores` (all 0 when there are none).
void Quartiles(std::vector<int>& scores, int (&out)[3]) {
  if (scores.empty()) return;
  std::sort(scores.begin(), scores.end());
  for (int q = 0; q < 3; ++q) out[q] = scores[scores.size() * static_cast<size_t>(q + 1) / 4];
}

}  // namespace

std::string BotReport::Json() const {
  std::ostringstream out;
  char rate[32];
  std::snprintf(rate, sizeof rate, "%.0f", playsPerMinute);
  char stock[32];
  std::snprintf(stock, sizeof stock, "%.2f", averageStockLeft);
  out << "{\"level\":" << level << ",\"plays\":" << plays << ",\"wins\":" << wins
      << ",\"objectives_missed\":" << objectivesMissed << ",\"median_score\":" << medianScore << ",\"quartiles\":["
      << scoreQuartiles[0] << ',' << scoreQuartiles[2] << "],\"win_scores\":[" << winQuartiles[0] << ','
      << winQuartiles[1] << ',' << winQuartiles[2] << "],\"stars\":[" << stars[0] << ',' << stars[1] << ',' << stars[2]
      << "],\"stock_left\":" << stock << ",\"plays_per_minute\":" << rate << '}';
  return out.str();
}

struct LevelBot::Game {
  eng::LogCapture quiet;
  app::HeadlessPlatform platform;
  eng::Engine engine;
  std::unique_ptr<game::Services> services;
  std::filesystem::path data;

  explicit Game(const std::filesystem::path& share) {
    data = std::filesystem::temp_directory_path() / ("marigold-bot-" + std::to_string(::getpid()));
    services = app::ComposeGame(engine, app::Options{},
                                eng::Paths::Resolve(eng::Paths::ProcessEnvironment(), data, share), platform);
    // One fixed step a frame: the cover boxes only need to settle, not to move smoothly.
    engine.time().fixedDeltaTime = static_cast<float>(kStep);
    // The bot clicks cards itself: no pointer to follow across the screen.
    engine.events().enabled = false;
  }
  ~Game() {
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
  }
  CardBoard* board() const { return CardBoard::instance; }
  // The table takes input and no dialog stands over it (a player closes one before playing on).
  bool Idle() const {
    CardBoard* b = board();
    return b && !services->block.Blocked() && b->PlayingAMaisDeUmSegundo() && game::Dialogs::Modals.empty();
  }
  bool Finished() const { return board() && board()->Stats.LevelCompleted; }
  // Steps the clock until `done` holds, closing any dialog that stays open; false when it never does.
  template <class F>
  bool WaitUntil(F done) {
    for (int i = 0; i < kIdleSteps; ++i) {
      if (done()) return true;
      if (i % 20 == 19) CloseDialogs();
      engine.Frame(kStep);
    }
    return false;
  }
  // Until the table takes input or the level ends.
  bool WaitIdle() {
    return WaitUntil([this] { return Finished() || Idle(); });
  }
  // Until the round or the level ends (the table holds the next round's cards then).
  bool WaitFinished() {
    return WaitUntil([this] { return Finished() || PlainCardLeft(*board()); });
  }
};

LevelBot::LevelBot(const BotOptions& options) : options_(options), game_(std::make_unique<Game>(options.shareDir)) {}
LevelBot::~LevelBot() = default;

PlayResult LevelBot::Play(uint32_t seed) {
  Game& g = *game_;
  eng::Random::Seed(seed);
  g.services->level.Ask(options_.level);
  g.engine.scenes().LoadScene(game::kLevelSceneName);
  g.engine.Frame(kStep);

  int boostersUsed = 0;
  for (int move = 0; move < kMaxMoves; ++move) {
    if (!g.WaitIdle() || g.Finished()) break;
    CardBoard& b = *g.board();
    Card* top1 = b.CartaDeckVirado();
    Card* top2 = b.Deck2Unlocked ? b.CartaDeckVirado2() : nullptr;
    std::vector<int> open;
    for (Card* c : b.Mesa)
      if (Open(c) && c->Info.CardType == game::CardType::Card) open.push_back(c->CardNumber());

    // Special cards act first: they only help. Then the card that starts the
    // longest run and frees the most cards; else the stock.
    Card* pick = nullptr;
    Card* tool = nullptr;
    Card* toolTarget = nullptr;
    int bestValue = std::numeric_limits<int>::min();
    for (Card* c : b.Mesa) {
      if (!c->Info.Flipped || !Uncovered(c)) continue;
      if (c->Info.CardType != game::CardType::Card) {
        if (c->Info.CardType != game::CardType::Key && c->Info.CardType != game::CardType::Hammer) {
          pick = c;
          break;
        }
        if (Card* target = ToolTarget(b, *c)) {
          tool = c;
          toolTarget = target;
          break;
        }
        continue;
      }
      if (!c->PodeCombinar()) continue;
      if (!(top1 && top1->CombinaCom(*c)) && !(top2 && top2->CombinaCom(*c))) continue;
      auto self = std::find(open.begin(), open.end(), c->CardNumber());
      if (self != open.end()) *self = 0;
      const int value =
          kRunWeight * RunLength(c->CardNumber(), open, kLookAhead) + kFreeWeight * Frees(c) + ObjectiveValue(b, *c);
      if (self != open.end()) *self = c->CardNumber();
      if (value > bestValue) {
        bestValue = value;
        pick = c;
      }
    }
    // A play that only breaks an objective's run waits for the next stock card,
    // if that costs less and an open card could carry the run on later.
    const bool plain = pick && pick->Info.CardType == game::CardType::Card;
    if (plain && !b.Deck.empty() && StockTurnValue(b) > bestValue && RunCanGoOn(b)) pick = nullptr;
    if (tool) {
      // Pressed, the tool acts at once on its only target, else it is in hand until released over one.
      const eng::Ref<Card> target(toolTarget);
      const game::ObstacleKind before = toolTarget->Obstacle();
      game::CardObstacles::PressTool(*tool);
      if (b.UsingKey() == tool || b.UsingHammer.get() == tool) game::CardObstacles::ReleaseTool(*toolTarget);
      // A player watches the lock open or the rock break before going on.
      g.WaitUntil([&] { return !target || target->Obstacle() != before; });
    } else if (pick) {
      pick->Click();
    } else if (!PlainCardLeft(b)) {
      // The level ends the round once the points and coins in flight have landed.
      if (!g.WaitFinished()) break;
    } else if (!b.Deck.empty()) {
      b.Deck.back()->Click();
    } else if (!options_.boosters || !UseBooster(b, boostersUsed)) {
      break;
    }
    g.engine.Frame(kStep);
  }

  PlayResult result;
  CardBoard* b = g.board();
  if (!b) return result;
  // The objectives are checked on the fixed step after the table empties.
  if (b->Stats.LevelCompleted) g.engine.Frame(kStep);
  const game::BoardTasks* tasks = game::BoardTasks::instance;
  result.cleared = b->Stats.LevelCompleted;
  result.won = result.cleared && tasks && tasks->AllCompleted();
  if (result.won) {
    result.stockLeft = static_cast<int>(b->Deck.size());
    // The stock cards left fly to the score one after another; the completion
    // dialog opens once they and every point in flight are counted.
    const game::Level* level = game::Level::instance;
    const game::formLevelCompleted* done = level ? level->dialogLevelCompleted.get() : nullptr;
    for (int i = 0; i < kEndFrames && done && done->Shown == 0; ++i) g.engine.Frame(kEndFrame);
  }
  result.score = b->Stats.Score;
  // The stars the table awarded; a lost level keeps none.
  result.stars = result.won ? b->Stats.TotalStars : 0;
  return result;
}

BotReport LevelBot::Run() {
  BotReport report;
  report.level = options_.level;
  report.plays = options_.plays;
  std::vector<int> scores, winScores;
  long stockLeft = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < options_.plays; ++i) {
    const PlayResult r = Play(options_.seed + static_cast<uint32_t>(i));
    scores.push_back(r.score);
    if (r.cleared && !r.won) ++report.objectivesMissed;
    if (r.won) {
      ++report.wins;
      winScores.push_back(r.score);
      stockLeft += r.stockLeft;
    }
    for (int s = 0; s < 3; ++s)
      if (r.stars > s) ++report.stars[s];
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  report.playsPerMinute = seconds > 0 ? 60.0 * options_.plays / seconds : 0;
  Quartiles(scores, report.scoreQuartiles);
  Quartiles(winScores, report.winQuartiles);
  report.medianScore = report.scoreQuartiles[1];
  report.averageStockLeft = report.wins ? static_cast<double>(stockLeft) / report.wins : 0;
  return report;
}

}  // namespace bot
