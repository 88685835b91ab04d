// Save and load of a full save: five profiles that have each played all
// hundred levels, with their books and every achievement counter.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "core/SaveCodec.h"
#include "core/SaveStore.h"
#include "engine/base/Log.h"

namespace {

// Builds the same record on every call, so the encode, decode and disk benchmarks all work on the
// same content. Nothing is random, which keeps runs comparable.
game::SaveData FullSave() {
  game::SaveData data;
  for (int profile = 0; profile < 5; ++profile) {
    // The reference is used only until the next profile is appended, so growth of the list cannot
    // leave it dangling.
    game::Player& player = data.playerList.emplace_back("Player " + std::to_string(profile + 1), 638700000000000000LL);
    game::PlayerSaveData& p = player.SaveData;
    for (int level = 1; level <= 100; ++level) {
      game::LevelProgress& entry = p.Level(level);
      entry.Completed = true;
      entry.Locked = false;
      entry.Played = true;
      // Cycles through 1 to 3 stars: level 99 gets 1, level 100 gets 2.
      entry.Stars = 1 + level % 3;
      entry.Cards = level % 7;
      entry.Time = 60.25f + static_cast<float>(level);
      // Levels 10, 20 and so on up to 100 each add a key, ten per profile.
      if (level % 10 == 0) p.LevelItemsFound.push_back(game::PlayerSaveData::FoundItemKey(level, "object_05"));
    }
    for (int step = 0; step < 40; ++step) p.PlayerDialog.Dialogs.push_back("story_" + std::to_string(step));
    p.UnlockedLevel = 100;
    p.ActiveLevel = 100;
    p.Gold = 12345;
  }
  for (int n = 1; n <= 58; ++n) {
    game::AchievementSave& a = data.AchievementsList.emplace_back();
    // Pads to two digits: 7 gives "achiev_07", 12 gives "achiev_12".
    a.Name = "achiev_" + std::string(n < 10 ? "0" : "") + std::to_string(n);
    a.Qtde = n;
    a.QtdeMax = 100;
  }
  data.ActivePlayerIndex = 0;
  return data;
}

// A scratch save folder for one benchmark, removed afterwards.
struct ScratchFolder {
  ScratchFolder() {
    // The process id keeps benchmark programs running at the same time out of each other's folder.
    path = std::filesystem::temp_directory_path() / ("marigold-save-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    // Swallows log lines so that they don't mix with the benchmark's report; the destructor sets
    // an empty sink again.
    eng::Log::SetSink([](eng::LogLevel, std::string_view) {});
  }
  ~ScratchFolder() {
    eng::Log::SetSink({});
    std::filesystem::remove_all(path);
  }
  std::filesystem::path path;
};

void BM_SaveEncode(benchmark::State& state) {
  const game::SaveData data = FullSave();
  for (auto _ : state) {
    auto text = game::SaveCodec::Encode(data, nullptr);
    benchmark::DoNotOptimize(text);
  }
  // One more encode after the timed loop, just to report the size.
  state.counters["bytes"] = static_cast<double>(game::SaveCodec::Encode(data, nullptr)->size());
}
BENCHMARK(BM_SaveEncode)->Unit(benchmark::kMillisecond);

void BM_SaveDecode(benchmark::State& state) {
  // Encoded once before the loop, so only decoding is timed.
  const std::string text = *game::SaveCodec::Encode(FullSave(), nullptr);
  for (auto _ : state) {
    // A fresh record each round, so no decode starts from the result of the last; creating and
    // destroying it counts in the time.
    game::SaveData data;
    benchmark::DoNotOptimize(game::SaveCodec::DecodeOver(text, data, nullptr));
  }
}
BENCHMARK(BM_SaveDecode)->Unit(benchmark::kMillisecond);

// The whole accepted save: encode, backup rotation when due, atomic write with flushes.
void BM_SaveToDisk(benchmark::State& state) {
  // Declared first and so destroyed last: the folder is removed only after the store is gone.
  ScratchFolder folder;
  game::SaveData data = FullSave();
  double clock = 0;
  // Each reading moves this made-up clock on by 2, so the store sees time pass however fast the
  // loop runs. The lambda holds a reference, so the clock must outlive the store.
  game::SaveStore store(data, {folder.path, nullptr, [&clock] { return clock += 2.0; }, {}});
  if (store.Open() != game::SaveStore::OpenResult::Ready) state.SkipWithError("cannot lock the folder");
  for (auto _ : state) {
    if (!store.Save()) state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_SaveToDisk)->Unit(benchmark::kMillisecond);

// Start-up's load: read, parse, check and read over the record.
void BM_LoadFromDisk(benchmark::State& state) {
  ScratchFolder folder;
  {
    // The inner block ends the writer before the second store opens the same folder.
    game::SaveData full = FullSave();
    double clock = 0;
    game::SaveStore writer(full, {folder.path, nullptr, [&clock] { return clock += 2.0; }, {}});
    if (writer.Open() != game::SaveStore::OpenResult::Ready || !writer.Save()) state.SkipWithError("cannot save");
  }
  game::SaveData data;
  game::SaveStore store(data, {folder.path, nullptr, {}, {}});
  if (store.Open() != game::SaveStore::OpenResult::Ready) state.SkipWithError("cannot lock the folder");
  for (auto _ : state) {
    // Every round loads into the same record, so from the second on it reads over data already
    // filled in.
    if (store.Load() != game::SaveStore::LoadResult::Loaded) state.SkipWithError("load failed");
  }
}
BENCHMARK(BM_LoadFromDisk)->Unit(benchmark::kMillisecond);

}  // namespace
