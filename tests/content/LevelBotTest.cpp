// The level bot on a level of its own: it uses boosters only when told to.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "LevelBot.h"

namespace {

// A column of twenty sevens, each lying on the next: every play needs a stock
// turn first, so the 25 stock cards run out before the table does. The
// boosters a stuck player may use (five more stock cards, a joker) clear it.
void WriteColumnOfSevens(const std::filesystem::path& levels, int level) {
  constexpr int kCards = 20;
  std::string mesa;
  for (int i = 0; i < kCards; ++i) {
    if (i) mesa += ',';
    mesa += "{\"CardType\":0,\"CardNaipe\":" + std::to_string(i % 4) +
            ",\"CardNumber\":7,\"Flipped\":true,\"Position\":{\"x\":0,\"y\":" + std::to_string(300 - 20 * i) +
            ",\"z\":" + std::to_string(-(i + 1)) +
            "},\"Rotation\":{\"x\":0,\"y\":0,\"z\":0},\"Obstacle\":\"\",\"FixedCard\":true}";
  }
  const std::string name = std::to_string(level);
  std::ofstream(levels / name) << "{\"Background\":1,\"Mesa\":[" << mesa << "]}";
  std::ofstream(levels / (name + ".cfg"))
      << "{\"Score1Star\":100000,\"Score2Star\":200000,\"Score3Star\":300000,"
      << "\"Levels\":[{\"Cards\":" << kCards << ",\"Level\":\"" << name << "\"}],\"TotalCards\":" << kCards << "}";
}

TEST(LevelBot, UsesBoostersOnlyWhenTold) {
  const std::filesystem::path share =
      std::filesystem::temp_directory_path() / ("marigold-bot-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(share / "Levels");
  constexpr int kLevel = 950;
  WriteColumnOfSevens(share / "Levels", kLevel);
  for (bool boosters : {false, true}) {
    bot::BotOptions options;
    options.shareDir = share;
    options.level = kLevel;
    options.plays = 10;
    options.boosters = boosters;
    bot::LevelBot levelBot(options);
    const bot::BotReport report = levelBot.Run();
    EXPECT_EQ(report.wins, boosters ? options.plays : 0) << report.Json();
  }
  std::filesystem::remove_all(share);
}

}  // namespace
