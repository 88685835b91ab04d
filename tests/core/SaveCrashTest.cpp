#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "core/SaveStore.h"
#include "engine/base/Log.h"
#include "support/TestDriver.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Sent once the child holds the folder, before its first save.
constexpr int32_t kReady = -1;

// Runs in the child: saves gold first, first + 1, ... as fast as it can and
// reports each acknowledged save down the pipe, until it is killed.
[[noreturn]] void SaveForever(const fs::path& folder, int first, int ackFd) {
  double clock = 0;
  SaveStore::Options options;
  options.folder = folder;
  // Every reading is a second later, so no save is throttled and backups rotate now and then.
  options.clock = [&clock] { return clock += 1.0; };
  SaveData data;
  data.playerList.emplace_back("Ana", 1);
  data.ActivePlayerIndex = 0;
  for (int level = 1; level <= 40; ++level) data.playerList[0].SaveData.Level(level).Completed = true;
  SaveStore store(data, std::move(options));
  if (store.Open() != SaveStore::OpenResult::Ready) ::_exit(3);
  if (::write(ackFd, &kReady, sizeof kReady) != static_cast<ssize_t>(sizeof kReady)) ::_exit(5);
  for (int32_t gold = first;; ++gold) {
    data.playerList[0].SaveData.Gold = gold;
    if (!store.Save()) ::_exit(4);
    if (::write(ackFd, &gold, sizeof gold) != static_cast<ssize_t>(sizeof gold)) ::_exit(5);
  }
}

TEST(SaveCrashTest, AKilledSaveLeavesTheLastOrTheInFlightState) {
  constexpr int kKills = 300;
  test::TempDir dir;
  eng::LogCapture quiet;
  std::mt19937 random(20261223);
  std::uniform_int_distribution<int> delayMicros(0, 20000);
  int32_t state = 0;  // what the folder holds; nothing yet
  int acknowledgedSaves = 0;

  for (int kill = 0; kill < kKills; ++kill) {
    int pipeFds[2];
    ASSERT_EQ(::pipe2(pipeFds, O_CLOEXEC), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeFds[0]);
      SaveForever(dir.path(), state + 1, pipeFds[1]);
    }
    ::close(pipeFds[1]);
    int32_t value = 0;
    ASSERT_EQ(::read(pipeFds[0], &value, sizeof value), static_cast<ssize_t>(sizeof value));
    ASSERT_EQ(value, kReady);
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself with " << WEXITSTATUS(status);

    int32_t lastAck = state;
    while (::read(pipeFds[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value)) {
      lastAck = value;
      ++acknowledgedSaves;
    }
    ::close(pipeFds[0]);

    SaveData loaded;
    SaveStore store(loaded, SaveStore::Options{dir.path(), nullptr, [] { return 0.0; }, {}});
    ASSERT_EQ(store.Open(), SaveStore::OpenResult::Ready);
    const auto result = store.Load();
    if (lastAck == 0 && result == SaveStore::LoadResult::NoSave) continue;  // killed before its first write
    ASSERT_EQ(result, SaveStore::LoadResult::Loaded) << "after kill " << kill;
    ASSERT_EQ(loaded.playerList.size(), 1u);
    const int32_t gold = loaded.playerList[0].SaveData.Gold;
    // The last acknowledged save, or the one in flight if it reached the disk whole.
    ASSERT_TRUE(gold == lastAck || gold == lastAck + 1)
        << "after kill " << kill << ": gold " << gold << ", last acknowledged " << lastAck;
    ASSERT_EQ(loaded.playerList[0].SaveData.Progress.size(), 40u);
    for (const auto& entry : fs::directory_iterator(dir.path())) {
      const std::string name = entry.path().filename().string();
      const std::set<std::string> allowed{"save.sav", "save.sav.1", "save.sav.2", "save.sav.3"};
      ASSERT_TRUE(allowed.contains(name)) << "left behind after kill " << kill << ": " << name;
    }
    state = gold;
  }
  // The kills must have landed in the middle of real work, not before it
  // (loosely, as a loaded machine saves more slowly).
  EXPECT_GT(acknowledgedSaves, kKills / 10);
}

}  // namespace
}  // namespace game
