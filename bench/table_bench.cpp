// The card table's costs: reading and building a 32-card round (with a fresh
// 25-card stock from the pool), and one fixed step of a dealt 32-card table
// with its trigger boxes overlapping in rows.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/ComposeGame.h"
#include "app/HeadlessPlatform.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/data/Paths.h"
#include "engine/data/Records.h"
#include "scenes/LevelScene.h"
#include "table/Card.h"
#include "table/CardBoard.h"

namespace {

// The level asked for when the scene loads; Build then replaces the board's first layout with the
// generated one.
constexpr int kNoSuchLevel = 950;

// Four rows of eight overlapping cards, the lower rows face up.
std::string RoundOf32() {
  // Each card steps 100 in x and each row steps down 70 in y, with odd rows shifted by half a step
  // so that they straddle the row above. Row 3, card 7 lands at x = -350 + 700 + 50 = 400, y = 260
  // - 210 = 50, z = -4.
  game::CardBoardSave layout;
  layout.Background = 1;
  for (int row = 0; row < 4; ++row)
    for (int i = 0; i < 8; ++i) {
      game::CardSave card;
      card.Flipped = row >= 2;
      card.Position = {-350.0f + 100.0f * static_cast<float>(i) + 50.0f * static_cast<float>(row % 2),
                       260.0f - 70.0f * static_cast<float>(row), -static_cast<float>(row + 1)};
      layout.Mesa.push_back(card);
    }
  return *eng::ToJson(layout);
}

// Members are destroyed in reverse order, so the engine goes before the services its objects
// reach, and the log capture goes last.
struct Table {
  eng::LogCapture quiet;
  app::HeadlessPlatform platform;
  std::unique_ptr<game::Services> services;
  eng::Engine engine;
  game::CardBoard* board = nullptr;
  Table() {
    const auto data = std::filesystem::temp_directory_path() / "marigold-bench";
    services =
        app::ComposeGame(engine, app::Options{}, eng::Paths::Resolve(eng::Paths::ProcessEnvironment(), data), platform);
    services->level.Ask(kNoSuchLevel);
    engine.scenes().LoadScene(game::kLevelSceneName);
    // One frame runs on the loaded scene before the board's instance pointer is read.
    engine.Frame(eng::Engine::kDefaultFrameTime);
    board = game::CardBoard::instance;
  }
  void Build(const std::string& text) {
    // A new layout for each call, so no cards from the previous round lie under the text being
    // read.
    game::CardBoardSave layout;
    eng::FromJsonOver(text, layout, nullptr);
    board->LevelA = std::move(layout);
    board->Load(5, "", true);
  }
};

void BM_LoadAndBuildRound32(benchmark::State& state) {
  Table table;
  const std::string text = RoundOf32();
  for (auto _ : state) {
    table.Build(text);
    benchmark::DoNotOptimize(table.board->Mesa.size());
  }
  // Counted after the timed loop, from the last round built, so the division of cards between
  // table and stock does not matter.
  state.counters["cards"] = static_cast<double>(table.board->Mesa.size() + table.board->Deck.size());
}
BENCHMARK(BM_LoadAndBuildRound32)->Unit(benchmark::kMicrosecond);

void BM_FixedStep32(benchmark::State& state) {
  Table table;
  table.Build(RoundOf32());
  table.board->Playing = true;
  table.board->FlyCardsFromDeck();
  const double step = table.engine.time().fixedDeltaTime;
  // These 200 frames run untimed, so the first movements of the deal stay out of the measurement.
  for (int i = 0; i < 200; ++i) table.engine.Frame(step);
  for (auto _ : state) table.engine.Frame(step);
  state.counters["pairs"] = static_cast<double>(table.engine.physics().pairCount());
}
BENCHMARK(BM_FixedStep32)->Unit(benchmark::kMicrosecond);

}  // namespace
