#pragma once
// Plays one level many times through the real table, level controller and
// objectives, on the virtual clock and without a window: a greedy player with
// look-ahead over the face-up cards that works towards the level's
// objectives, boosters only when asked.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace bot {

struct BotOptions {
  std::filesystem::path shareDir;  // empty: the shipped data folder beside the build
  int level = 1;
  int plays = 200;
  uint32_t seed = 1;
  // Whether the bot may use boosters: when stuck with an empty stock, five
  // extra stock cards, a joker and a shuffle of the table, each once a play.
  bool boosters = false;
};

struct PlayResult {
  bool cleared = false;  // the last round's table emptied
  bool won = false;      // and every objective was met
  int score = 0;
  int stars = 0;
  int stockLeft = 0;
};

struct BotReport {
  int level = 0;
  int plays = 0;
  int wins = 0;
  // Plays that cleared the table but missed an objective.
  int objectivesMissed = 0;
  // Over every play: the median score, and the lower quartile, median and
  // upper quartile; over the won plays only, the same three.
  int medianScore = 0;
  int scoreQuartiles[3] = {0, 0, 0};
  int winQuartiles[3] = {0, 0, 0};
  int stars[3] = {0, 0, 0};
  double averageStockLeft = 0;
  double playsPerMinute = 0;
  // The report as one JSON line.
  std::string Json() const;
};

class LevelBot {
 public:
  explicit LevelBot(const BotOptions& options);
  ~LevelBot();
  LevelBot(const LevelBot&) = delete;
  LevelBot& operator=(const LevelBot&) = delete;

  // One play of the level with random seed `seed`.
  PlayResult Play(uint32_t seed);
  // `options.plays` plays from `options.seed` on, with their summary.
  BotReport Run();

 private:
  struct Game;
  BotOptions options_;
  std::unique_ptr<Game> game_;
};

}  // namespace bot
