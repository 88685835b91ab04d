/*
 * Checks the analytics sinks: one appends events to a file as JSON lines, the other keeps them in
 * memory. The file tests work in a temporary folder and read the result back or look at the
 * captured log.
 */
#include "engine/net/Analytics.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/data/TempFolder.h"

namespace {

using testing_support::TempFolder;

// Line ends are dropped, and a file that cannot be opened gives an empty list.
std::vector<std::string> Lines(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::chrono::system_clock::time_point FixedTime() {
  return std::chrono::system_clock::from_time_t(1714564800);  // 2024-05-01 12:00:00 UTC
}

TEST(LogFileAnalytics, AppendsOneJsonLinePerEvent) {
  TempFolder folder;
  const auto path = folder / "analytics.log";
  // The temporary stream closes at the end of this statement, so the line is on disk before the
  // logger opens the file.
  std::ofstream(path) << "earlier line\n";
  {
    eng::LogFileAnalytics analytics(path, FixedTime);
    analytics.Event("Game Started", {});
    // The trailing space in the name is kept, values come out sorted by key, and the quotes and
    // line break are escaped so the event stays on one line.
    analytics.Event("LevelCompleted ", {{"Level", "7"}, {"Stars", "3"}, {"Name", "a \"q\"\n"}});
  }
  // A second logger on the same path must add to the file, not replace it.
  eng::LogFileAnalytics later(path, FixedTime);
  later.Event("Achievement Unlocked", {{"Name", "achiev_01"}});

  const std::vector<std::string> expected = {
      "earlier line",
      R"({"time":"2024-05-01T12:00:00Z","event":"Game Started","values":{}})",
      R"({"time":"2024-05-01T12:00:00Z","event":"LevelCompleted ","values":{"Level":"7","Name":"a \"q\"\n","Stars":"3"}})",
      R"({"time":"2024-05-01T12:00:00Z","event":"Achievement Unlocked","values":{"Name":"achiev_01"}})",
  };
  EXPECT_EQ(Lines(path), expected);
}

TEST(LogFileAnalytics, NewFileIsPrivate) {
  TempFolder folder;
  eng::LogFileAnalytics analytics(folder / "new.log");
  analytics.Event("Game Started", {});
  struct stat info {};
  ASSERT_EQ(::stat((folder / "new.log").c_str(), &info), 0);
  // The mask covers the permission bits of group and others: mode 0600 passes, 0644 would leave
  // 044.
  EXPECT_EQ(info.st_mode & 0077, 0u);
}

TEST(LogFileAnalytics, UnwritableFileIsReportedOnce) {
  TempFolder folder;
  eng::LogCapture log;
  // The parent folder does not exist, and logging must not create it. Two events then give one
  // message.
  eng::LogFileAnalytics analytics(folder / "missing" / "analytics.log", FixedTime);
  analytics.Event("Game Started", {});
  analytics.Event("LevelPlayed ", {{"Level", "1"}});
  EXPECT_EQ(log.Count("Analytics: cannot open"), 1);
  EXPECT_TRUE(log.Contains("analytics.log"));
  EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

TEST(RecordingAnalytics, KeepsEventsInOrder) {
  eng::RecordingAnalytics analytics;
  eng::Analytics& sink = analytics;
  sink.Event("LevelPlayed ", {{"Level", "2"}});
  sink.Event("LevelFailed ", {});
  sink.Event("LevelPlayed ", {{"Level", "3"}});
  ASSERT_EQ(analytics.Events().size(), 3u);
  // Names are compared exactly, so the trailing space matters.
  EXPECT_EQ(analytics.Count("LevelPlayed "), 2);
  EXPECT_EQ(analytics.Count("LevelPlayed"), 0);
  EXPECT_EQ(analytics.Events()[2].values.at("Level"), "3");
}

}  // namespace
