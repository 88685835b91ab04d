#pragma once
// A level scene on the test driver, with the card table's probes and
// selectors, level files read from the test fixtures (or the shipped data)
// and the seams the game is composed with.

#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/util/Random.h"
#include "scenes/LevelScene.h"
#include "support/SeamFakes.h"
#include "support/TestDriver.h"
#include "table/Card.h"
#include "table/CardBoard.h"
#include "ui/Dialogs.h"

namespace test {

class TableTest : public ::testing::Test {
 protected:
  static constexpr int kNoSuchLevel = 950;

  void SetUp() override {
    game::CardBoard::TestingFromEditor = false;
    UseFixtures();
    driver.services().table.achievements = &achievements;
    game::RegisterLevelProbes(driver.runner());
    eng::Random::Seed(4242);
  }
  void TearDown() override { game::CardBoard::TestingFromEditor = false; }

  void UseFixtures() { driver.services().root.shareFolder = MARIGOLD_TABLE_FIXTURES; }
  void UseShippedData() { driver.services().root.shareFolder = MARIGOLD_SHIPPED_DATA; }

  // Opens the level scene on `level`, runs until the level controller deals
  // the first round (1 s after the start), and then one frame of the deal.
  void Open(int level) {
    driver.services().level.Ask(level);
    ASSERT_TRUE(driver.Load(game::kLevelSceneName));
    driver.RunFrames(1);
    ASSERT_NE(game::CardBoard::instance, nullptr);
    for (int i = 0; i < 600 && !board().NeedFinishFlyAnimation; ++i) driver.RunFrames(1);
    ASSERT_TRUE(board().NeedFinishFlyAnimation) << "the round was never dealt";
    driver.RunFrames(1);
  }
  // Opens the level scene on a level that does not exist: an empty table,
  // with the level's error dialog closed again, for tests that lay their own cards.
  void OpenEmpty() {
    driver.services().level.Ask(kNoSuchLevel);
    ASSERT_TRUE(driver.Load(game::kLevelSceneName));
    driver.RunFrames(1);
    ASSERT_NE(game::CardBoard::instance, nullptr);
    game::Dialogs::CloseModals();
    driver.RunFrames(1);
  }
  // Runs frames until the play clock reaches `seconds`.
  void RunClockTo(float seconds) {
    for (int i = 0; i < 100000 && board().PlayingTickCount < seconds; ++i) driver.RunFrames(1);
  }
  // Before Open: the table's input block is off, or the test's to switch.
  void NeverBlocked() { driver.services().table.block = &block; }

  game::CardBoard& board() { return *game::CardBoard::instance; }
  game::Card* Add(game::CardPosition pile, int number, game::Naipe naipe = game::Naipe::Club,
                  game::CardType type = game::CardType::Card, bool up = true, const std::string& obstacle = "") {
    return board().AddCard(pile, type, number, naipe, up, game::ObstacleFromName(obstacle).value(), true);
  }

  TestDriver driver;
  FakeBlock block;
  FakeAchievements achievements;
};

}  // namespace test
