// Every shipped level: its files agree with each other and the bot (no boosters) wins it often enough, with one star in
// most wins and three stars in some.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "LevelBot.h"
#include "engine/data/Records.h"
#include "table/CardBoard.h"
#include "table/CardBoardConfig.h"
#include "table/CardBoardSave.h"

namespace {

// Plays a level; the early levels, held to a higher win rate, get more so the rate is sure.
constexpr int kPlays = 40;
constexpr int kEarlyPlays = 100;
// Levels 1 to 9 count as early.
constexpr int kFirstLaterLevel = 10;
const std::filesystem::path kShare = MARIGOLD_SHIPPED_DATA;

// A file that cannot be parsed is recorded with its path, but the caller still gets a value, since
// a function that returns one cannot use ASSERT_TRUE.
template <typename T>
T Read(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  T value;
  EXPECT_TRUE(eng::FromJsonOver(text.str(), value, nullptr)) << file;
  return value;
}

class ShippedLevel : public ::testing::TestWithParam<int> {};

// Walks the rounds the configuration lists and compares each with its layout file, then adds up
// the cards for the level's total.
TEST_P(ShippedLevel, FilesAgree) {
  const int level = GetParam();
  const std::filesystem::path levels = kShare / "Levels";
  const std::string name = game::CardBoard::LevelName(level);
  const auto config = Read<game::CardBoardConfig>(levels / (name + ".cfg"));
  EXPECT_EQ(config.Level, level);
  ASSERT_FALSE(config.Levels.empty());
  EXPECT_LT(config.Score1Star, config.Score2Star);
  EXPECT_LT(config.Score2Star, config.Score3Star);
  int total = 0;
  for (size_t i = 0; i < config.Levels.size(); ++i) {
    // The first round has no letter and the second is "b", so no file ends in "a". The
    // configuration uses the plain level number before the letter, while file names start with
    // LevelName().
    const std::string letter = i == 0 ? "" : std::string(1, static_cast<char>('a' + i));
    EXPECT_EQ(config.Levels[i].Level, std::to_string(level) + letter);
    const auto layout = Read<game::CardBoardSave>(levels / (name + letter));
    ASSERT_FALSE(layout.Mesa.empty()) << letter;
    int plain = 0;
    // Made anew for each round, so a fixed face may return in another round but not twice in the
    // same one.
    std::set<std::pair<int, int>> fixedFaces;
    for (const game::CardSave& card : layout.Mesa) {
      // Other kinds of card on the table do not count towards `Cards` or the total.
      if (card.CardType != game::CardType::Card) continue;
      ++plain;
      if (card.FixedCard)
        EXPECT_TRUE(fixedFaces.insert({card.CardNumber, static_cast<int>(card.CardNaipe)}).second)
            << "two fixed cards with one face in round " << letter;
    }
    EXPECT_EQ(config.Levels[i].Cards, plain) << letter;
    total += plain;
  }
  EXPECT_EQ(config.TotalCards, total);
  // The letter just past the last round: with two rounds listed, "c" must not exist.
  const std::string after = std::string(1, static_cast<char>('a' + config.Levels.size()));
  EXPECT_FALSE(std::filesystem::exists(levels / (name + after))) << "a round the configuration does not list";
}

TEST_P(ShippedLevel, TheBotWinsItWithStars) {
  const int level = GetParam();
  bot::BotOptions options;
  options.shareDir = kShare;
  options.level = level;
  options.plays = level < kFirstLaterLevel ? kEarlyPlays : kPlays;
  options.seed = 1000;
  bot::LevelBot levelBot(options);
  const bot::BotReport report = levelBot.Run();
  // Early levels need 90 wins out of 100 plays, later ones 24 out of 40.
  const double needed = level < kFirstLaterLevel ? 0.9 : 0.6;
  EXPECT_GE(report.wins, needed * options.plays) << report.Json();
  // Doubling avoids a division: with 30 wins, at least 16 must count here.
  EXPECT_GT(2 * report.stars[0], report.wins) << "one star in most wins: " << report.Json();
  EXPECT_GT(report.stars[2], 0) << "three stars in some: " << report.Json();
}

// The end of Range is exclusive, hence the + 1 to include the last level.
INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevel, ::testing::Range(1, game::CardBoard::ShippedLevelCount(kShare) + 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                           // Names tests by level; the default index starts at 0 and would be one
                           // off.
                           return "Level" + std::to_string(info.param);
                         });

}  // namespace
