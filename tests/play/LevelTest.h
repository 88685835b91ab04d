#pragma once
// A level scene on the test driver with the level controller, its HUD and
// its seams in their own state, and level files written by the test into a
// shipped-data folder of its own (or the game's shipped levels).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/util/Random.h"
#include "play/CoinBonus.h"
#include "play/Level.h"
#include "play/ScoreCombo.h"
#include "scenes/LevelScene.h"
#include "support/SeamFakes.h"
#include "support/TestDriver.h"
#include "table/Card.h"
#include "table/CardBoard.h"

namespace test {

class LevelTest : public ::testing::Test {
 protected:
  // One table card of a layout: its kind, number and position (a smaller z lies in front).
  struct Placed {
    game::CardType type;
    int number;
    float x, y;
    game::Naipe naipe = game::Naipe::Club;
    bool faceUp = true;
    float z = -1;
  };

  void SetUp() override {
    game::CoinBonus::TotalCoinBonus = 0;
    game::CardBoard::TestingFromEditor = false;
    driver.services().root.shareFolder = share.path();
    eng::Random::Seed(99);
  }
  void UseShippedData() { driver.services().root.shareFolder = MARIGOLD_SHIPPED_DATA; }

  // Writes round `letter` of `level`.
  void WriteRound(int level, const std::string& letter, const std::vector<Placed>& cards) {
    std::string json = "{\"Background\":2,\"Mesa\":[";
    for (size_t i = 0; i < cards.size(); ++i) {
      const Placed& c = cards[i];
      if (i) json += ',';
      json += "{\"CardType\":" + std::to_string(static_cast<int>(c.type)) +
              ",\"CardNaipe\":" + std::to_string(static_cast<int>(c.naipe)) +
              ",\"CardNumber\":" + std::to_string(c.number) + ",\"Flipped\":" + (c.faceUp ? "true" : "false") +
              ",\"Position\":{\"x\":" + std::to_string(c.x) + ",\"y\":" + std::to_string(c.y) +
              ",\"z\":" + std::to_string(c.z) +
              "},\"Rotation\":{\"x\":0,\"y\":0,\"z\":0},\"Obstacle\":\"\",\"FixedCard\":true}";
    }
    json += "]}";
    Write(game::CardBoard::LevelName(level) + letter, json);
  }
  void WriteThresholds(int level, int s1, int s2, int s3) { WriteConfig(level, "{}", s1, s2, s3); }
  // The configuration with its objectives (the JSON of its task settings).
  void WriteConfig(int level, const std::string& tasks, int s1 = 100000, int s2 = 200000, int s3 = 300000) {
    Write(game::CardBoard::LevelName(level) + ".cfg",
          "{\"Score1Star\":" + std::to_string(s1) + ",\"Score2Star\":" + std::to_string(s2) +
              ",\"Score3Star\":" + std::to_string(s3) + ",\"Tasks\":" + tasks + "}");
  }
  // A row of plain cards with the given numbers.
  static std::vector<Placed> Row(const std::vector<int>& numbers) {
    std::vector<Placed> cards;
    for (size_t i = 0; i < numbers.size(); ++i)
      cards.push_back({game::CardType::Card, numbers[i], -550.0f + 100.0f * static_cast<float>(i % 12),
                       250.0f - 150.0f * static_cast<float>(i / 12)});
    return cards;
  }

  // Opens the level scene on `level` and runs until the dealt round is in play.
  void Open(int level) {
    driver.services().level.Ask(level);
    ASSERT_TRUE(driver.Load(game::kLevelSceneName));
    driver.RunFrames(1);
    ASSERT_NE(game::Level::instance, nullptr);
    WaitForPlay();
  }
  // Runs until the table plays on its own and input is free.
  void WaitForPlay() {
    for (int i = 0; i < 1200 && !Idle(); ++i) driver.RunFrames(1);
    ASSERT_TRUE(Idle()) << "the table never came into play";
  }
  bool Idle() {
    return !driver.services().block.Blocked() && board().PlayingAMaisDeUmSegundo() && !board().DeckVirado.empty();
  }
  // Makes the waste top a card that `number` fits on, then clicks that table card.
  void PlayNumber(int number) {
    game::Card* target = nullptr;
    for (game::Card* c : board().Mesa)
      if (c->Info.CardNumber == number && c->Info.CardType == game::CardType::Card) target = c;
    ASSERT_NE(target, nullptr) << number;
    board().CartaDeckVirado()->SetCardNumber(number == game::kAce ? game::kKing : number - 1);
    ASSERT_TRUE(driver.Click("card:" + target->FaceName())) << number;
  }
  // Clears the table without scoring, as if the last cards were played.
  void ClearTable() {
    const std::vector<game::Card*> cards(board().Mesa);
    for (game::Card* c : cards) c->Mata(false);
  }
  // Runs frame by frame until `done` holds; returns the seconds it took (-1 if never).
  template <class F>
  double SecondsUntil(F done, double limit = 10) {
    double t = 0;
    const double frame = driver.input().frameTime;
    while (!done()) {
      if (t > limit) return -1;
      driver.RunFrames(1);
      t += frame;
    }
    return t;
  }

  game::CardBoard& board() { return *game::CardBoard::instance; }
  game::Level& level() { return *game::Level::instance; }
  game::CoardBoardStatistics& stats() { return board().Stats; }

  TempDir share;
  TestDriver driver;

  // Writes a level file of this test's shipped-data folder as it stands.
  void Write(const std::string& name, const std::string& text) {
    const auto path = share.path() / "Levels" / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
};

}  // namespace test
