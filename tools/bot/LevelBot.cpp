#include "LevelBot.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sstream>

#include <unistd.h>

#include "app/ComposeGame.h"
#include "app/HeadlessPlatform.h"
#include "engine/core/Engine.h"
#include "engine/base/Log.h"
#include "engine/data/Paths.h"
#include "engine/util/Random.h"
#include "play/BoardTasks.h"
#include "play/Level.h"
#include "play/formLevelCompleted.h"
#include "scenes/LevelScene.h"
#include "table/Card.h"
#include "table/CardBoard.h"
#include "table/CardObstacles.h"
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

bool Fits(int a, int b) {
  return a == b + 1 || b == a + 1 || (a == 1 && b == 13) || (a == 13 && b == 1);
}

// A table card the player can click now: face up, nothing on it, not held by an obstacle.
bool Open(const Card* c) { return c->Info.Flipped && !c->ComCartaEmCima && c->PodeCombinar(); }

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
    if (!c->ComCartaEmCima && Opens(tool, *c)) return c;
  return nullptr;
}

// Cards that lose their last cover when `card` goes.
int Frees(const Card* card) {
  int freed = 0;
  for (const Card* below : card->CartasEmBaixo)
    if (below->CartasEmCima.size() == 1) ++freed;
  return freed;
}

}  // namespace

std::string BotReport::Json() const {
  std::ostringstream out;
  char rate[32];
  std::snprintf(rate, sizeof rate, "%.0f", playsPerMinute);
  char stock[32];
  std::snprintf(stock, sizeof stock, "%.2f", averageStockLeft);
  out << "{\"level\":" << level << ",\"plays\":" << plays << ",\"wins\":" << wins
      << ",\"median_score\":" << medianScore << ",\"quartiles\":[" << lowerQuartile << ',' << upperQuartile
      << "],\"stars\":[" << stars[0] << ',' << stars[1] << ',' << stars[2] << "],\"stock_left\":" << stock
      << ",\"plays_per_minute\":" << rate << '}';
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
  bool Idle() const {
    CardBoard* b = board();
    return b && !services->block.Blocked() && b->PlayingAMaisDeUmSegundo();
  }
  bool Finished() const { return board() && board()->Stats.LevelCompleted; }
  // Steps the clock until the table takes input or the level ends; false when it never does.
  bool WaitIdle() {
    for (int i = 0; i < kIdleSteps; ++i) {
      if (Finished() || Idle()) return true;
      if (i % 20 == 19) game::Dialogs::CloseModals();
      engine.Frame(kStep);
    }
    return false;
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

  for (int move = 0; move < kMaxMoves; ++move) {
    if (!g.WaitIdle() || g.Finished()) break;
    CardBoard& b = *g.board();
    Card* top1 = b.CartaDeckVirado();
    Card* top2 = b.Deck2Unlocked ? b.CartaDeckVirado2() : nullptr;
    std::vector<int> open;
    for (const Card* c : b.Mesa)
      if (Open(c) && c->Info.CardType == game::CardType::Card) open.push_back(c->CardNumber());

    // Special cards act first: they only help. Then the card that starts the
    // longest run and frees the most cards; else the stock.
    Card* pick = nullptr;
    Card* tool = nullptr;
    Card* toolTarget = nullptr;
    int bestValue = -1;
    for (Card* c : b.Mesa) {
      if (!c->Info.Flipped || c->ComCartaEmCima) continue;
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
      const int value = 10 * RunLength(c->CardNumber(), open, kLookAhead) + Frees(c);
      if (self != open.end()) *self = c->CardNumber();
      if (value > bestValue) {
        bestValue = value;
        pick = c;
      }
    }
    if (tool) {
      // Pressed, the tool acts at once on its only target, else it is in hand until released over one.
      game::CardObstacles::PressTool(*tool);
      if (b.UsingKey() == tool || b.UsingHammer.get() == tool) game::CardObstacles::ReleaseTool(*toolTarget);
    } else if (pick) {
      pick->Click();
    } else if (!b.Deck.empty()) {
      b.Deck.back()->Click();
    } else {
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
  result.won = b->Stats.LevelCompleted && tasks && tasks->AllCompleted();
  if (result.won) {
    result.stockLeft = static_cast<int>(b->Deck.size());
    // The stock cards left fly to the score one after another; the completion
    // dialog opens once they and every point in flight are counted.
    const game::Level* level = game::Level::instance;
    const game::formLevelCompleted* done = level ? level->dialogLevelCompleted.get() : nullptr;
    for (int i = 0; i < kEndFrames && done && done->Shown == 0; ++i) g.engine.Frame(kEndFrame);
  }
  result.score = b->Stats.Score;
  const game::CardBoardConfig& config = b->Config;
  result.stars = result.won ? (result.score >= config.Score1Star) + (result.score >= config.Score2Star) +
                                  (result.score >= config.Score3Star)
                            : 0;
  return result;
}

BotReport LevelBot::Run() {
  BotReport report;
  report.level = options_.level;
  report.plays = options_.plays;
  std::vector<int> scores;
  long stockLeft = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < options_.plays; ++i) {
    const PlayResult r = Play(options_.seed + static_cast<uint32_t>(i));
    scores.push_back(r.score);
    if (r.won) {
      ++report.wins;
      stockLeft += r.stockLeft;
    }
    for (int s = 0; s < 3; ++s)
      if (r.stars > s) ++report.stars[s];
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  report.playsPerMinute = seconds > 0 ? 60.0 * options_.plays / seconds : 0;
  if (!scores.empty()) {
    std::sort(scores.begin(), scores.end());
    report.lowerQuartile = scores[scores.size() / 4];
    report.medianScore = scores[scores.size() / 2];
    report.upperQuartile = scores[scores.size() * 3 / 4];
  }
  report.averageStockLeft = report.wins ? static_cast<double>(stockLeft) / report.wins : 0;
  return report;
}

}  // namespace bot
