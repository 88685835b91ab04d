/*
 * Tests a typed key and value store that lives in memory and is saved as one JSON object. Load
 * selects the file, forgets what was in memory and reads the new values; Save writes to the file
 * chosen by Load or SetPath. The tests cover the type rules of the getters, exact round trips,
 * broken files, failed saves and the removal of leftover temporary files. Where a call reports
 * through the log, a LogCapture is created first to collect the lines.
 */
#include "engine/data/Prefs.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cstdint>
#include <fstream>
#include <limits>

#include "engine/base/Log.h"
#include "engine/data/AtomicFile.h"
#include "engine/data/TempFolder.h"

namespace {

using testing_support::TempFolder;

std::string Contents(const std::filesystem::path& path) {
  std::string text;
  // Errors are ignored here; a failed read gives text that does not match the expected content in
  // the caller.
  eng::ReadFile(path, &text, nullptr);
  return text;
}

TEST(Prefs, ReadsDefaultsForMissingKeysAndOtherTypes) {
  eng::Prefs prefs;
  EXPECT_EQ(prefs.GetInt("StartCount", 4), 4);
  EXPECT_EQ(prefs.GetFloat("MusicVolume", 0.7f), 0.7f);
  EXPECT_EQ(prefs.GetString("Language", "English"), "English");
  EXPECT_FALSE(prefs.HasKey("StartCount"));

  prefs.SetInt("Count", 3);
  prefs.SetFloat("Volume", 0.5f);
  prefs.SetString("Name", "x");
  // An integer can be read as a float, 3 becoming 3.0, but not the other way round. Other
  // mismatches give the default, just like a missing key.
  EXPECT_EQ(prefs.GetFloat("Count", -1), 3.0f);
  EXPECT_EQ(prefs.GetInt("Volume", -1), -1);
  EXPECT_EQ(prefs.GetString("Count", "def"), "def");
  EXPECT_EQ(prefs.GetInt("Name", -1), -1);
  EXPECT_EQ(prefs.GetFloat("Name", -1), -1.0f);

  // Setting a key again replaces its type as well as its value, so the old integer is gone.
  prefs.SetString("Count", "now text");
  EXPECT_EQ(prefs.GetInt("Count", -1), -1);
  EXPECT_EQ(prefs.GetString("Count"), "now text");
}

TEST(Prefs, NonFiniteFloatsAreNotStored) {
  eng::LogCapture log;
  eng::Prefs prefs;
  prefs.SetFloat("SfxVolume", 0.25f);
  // A refused value leaves the earlier 0.25 in place and creates no key where there was none.
  prefs.SetFloat("SfxVolume", std::numeric_limits<float>::quiet_NaN());
  prefs.SetFloat("Other", std::numeric_limits<float>::infinity());
  EXPECT_EQ(prefs.GetFloat("SfxVolume"), 0.25f);
  EXPECT_FALSE(prefs.HasKey("Other"));
  EXPECT_TRUE(log.Contains("SfxVolume"));
}

TEST(Prefs, ValuesSurviveSaveAndLoad) {
  TempFolder folder;
  const auto path = folder / "settings.json";
  {
    eng::Prefs prefs;
    // An absent file is a normal first start: loading succeeds, creates nothing and remembers the
    // path for the Save below.
    EXPECT_TRUE(prefs.Load(path));
    EXPECT_FALSE(std::filesystem::exists(path));
    prefs.SetFloat("MusicVolume", 0.7f);
    prefs.SetFloat("Whole", 2.0f);
    prefs.SetFloat("Tiny", 1e-7f);
    // The smallest int is written as a subtraction because 2147483648 does not fit an int, and the
    // minus sign is applied only after the literal.
    prefs.SetInt("StartCount", -2147483647 - 1);
    prefs.SetInt("Screenmanager Is Fullscreen mode", 1);
    prefs.SetString("Language", "Português \"BR\"\n");
    prefs.SetString("Empty", "");
    prefs.SetInt("Gone", 5);
    prefs.DeleteKey("Gone");
    // Deleting a key that was never set is allowed and does not disturb the save.
    prefs.DeleteKey("NeverThere");
    std::string error;
    ASSERT_TRUE(prefs.Save(&error)) << error;
  }
  eng::Prefs back;
  ASSERT_TRUE(back.Load(path));
  // Comparing the bits shows the float came back exactly, not merely close.
  EXPECT_EQ(std::bit_cast<std::uint32_t>(back.GetFloat("MusicVolume")), std::bit_cast<std::uint32_t>(0.7f));
  EXPECT_EQ(back.GetFloat("Whole"), 2.0f);
  EXPECT_EQ(back.GetInt("Whole", -1), -1) << "a float stays a float";
  EXPECT_EQ(back.GetFloat("Tiny"), 1e-7f);
  EXPECT_EQ(back.GetInt("StartCount"), std::numeric_limits<int>::min());
  EXPECT_EQ(back.GetInt("Screenmanager Is Fullscreen mode"), 1);
  EXPECT_EQ(back.GetString("Language"), "Português \"BR\"\n");
  EXPECT_TRUE(back.HasKey("Empty"));
  EXPECT_FALSE(back.HasKey("Gone"));

  back.DeleteAll();
  ASSERT_TRUE(back.Save());
  EXPECT_EQ(Contents(path), "{}");
}

TEST(Prefs, LoadForgetsWhatWasInMemory) {
  TempFolder folder;
  eng::Prefs prefs;
  prefs.SetInt("Stale", 1);
  EXPECT_TRUE(prefs.Load(folder / "absent.json"));
  EXPECT_FALSE(prefs.HasKey("Stale"));
}

TEST(Prefs, BrokenFileIsLoggedAndKeptUntilTheNextSave) {
  const std::pair<std::string, const char*> cases[] = {
      {"not json", "parse error"},
      {R"({"MusicVolume":0.5,"Language":"English")", "parse error"},
      {R"(["MusicVolume"])", "expected object, got array"},
      {R"({"MusicVolume":0.5,"Fullscreen":true})", "field 'Fullscreen': expected a number or a string, got true"},
      {R"({"Language":null})", "field 'Language': expected a number or a string, got null"},
      {R"({"StartCount":3000000000})", "field 'StartCount': integer 3000000000 out of range"},
      {R"({"MusicVolume":1e39})", "field 'MusicVolume': number out of range"},
      {R"({"Deep":)" + std::string(100, '[') + std::string(100, ']') + "}", "nested deeper than 64"},
  };
  // Each text fails as a whole: the valid MusicVolume beside a bad field is not taken over either,
  // and Earlier is dropped although nothing replaces it. The last text is 101 levels deep, its
  // outer object included.
  for (const auto& [text, reason] : cases) {
    TempFolder folder;
    const auto path = folder / "settings.json";
    std::ofstream(path) << text;
    eng::LogCapture log;
    eng::Prefs prefs;
    prefs.SetInt("Earlier", 1);
    EXPECT_FALSE(prefs.Load(path)) << text;
    EXPECT_FALSE(prefs.HasKey("Earlier")) << text;
    EXPECT_FALSE(prefs.HasKey("MusicVolume")) << text;
    ASSERT_EQ(log.Lines().size(), 1u) << text;
    EXPECT_EQ(log.Lines()[0].level, eng::LogLevel::Error);
    EXPECT_TRUE(log.Contains(path.string())) << log.Lines()[0].text;
    EXPECT_TRUE(log.Contains(reason)) << log.Lines()[0].text;
    EXPECT_EQ(Contents(path), text);

    prefs.SetInt("Fresh", 2);
    // The path was kept in spite of the failed load, so this save replaces the broken file with
    // only what was set since.
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(Contents(path), R"({"Fresh":2})");
  }
}

TEST(Prefs, SaveFailuresAreReported) {
  TempFolder folder;
  eng::Prefs prefs;
  std::string error;
  EXPECT_FALSE(prefs.Save(&error));
  EXPECT_EQ(error, "no settings file has been chosen");

  // The folder missing is not created by Save, so the write fails and the message names the file.
  prefs.SetPath(folder / "missing" / "settings.json");
  EXPECT_FALSE(prefs.Save(&error));
  EXPECT_NE(error.find("settings.json"), std::string::npos) << error;

  eng::LogCapture log;
  // With no error string to fill, the failure goes to the log.
  EXPECT_FALSE(prefs.Save());
  EXPECT_TRUE(log.Contains("Could not save settings"));
}

// The id of a process that has ended.
pid_t EndedProcess() {
  const pid_t child = ::fork();
  // _exit skips the exit handlers and buffered output copied from the parent. The parent then
  // waits for the child, because an ended process keeps its id as a zombie until it is collected.
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

TEST(Prefs, LoadRemovesTemporaryFilesOfEndedWritersOnly) {
  TempFolder folder;
  const auto path = folder / "settings.json";
  // The name carries the target file, the writer's process id and a number. The first id belongs
  // to an ended process and the second to this test's parent; the third name belongs to another
  // target and must stay.
  const std::string orphan = ".settings.json.tmp." + std::to_string(EndedProcess()) + ".0";
  const std::string live = ".settings.json.tmp." + std::to_string(::getppid()) + ".3";
  for (const std::string& name : {orphan, live, std::string(".save.sav.tmp.1.0")}) std::ofstream(folder / name) << "{";
  eng::Prefs prefs;
  EXPECT_TRUE(prefs.Load(path));
  EXPECT_FALSE(std::filesystem::exists(folder / orphan));
  EXPECT_TRUE(std::filesystem::exists(folder / live)) << "another copy may still be writing it";
  EXPECT_TRUE(std::filesystem::exists(folder / ".save.sav.tmp.1.0"));
}

}  // namespace
