#pragma once
// Plays one level many times through the real table, level controller and
// objectives, on the virtual clock and without a window: a greedy player with
// look-ahead over the face-up cards, boosters only when asked.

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
  bool boosters = false;
};

struct PlayResult {
  bool won = false;
  int score = 0;
  int stars = 0;
  int stockLeft = 0;
};

struct BotReport {
  int level = 0;
  int plays = 0;
  int wins = 0;
  int medianScore = 0;
  int lowerQuartile = 0;
  int upperQuartile = 0;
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
