/*
 * Checks how the save, config and share folders are chosen and created. Paths::Resolve takes the
 * environment as a function, so the tests pass in made-up variables and leave those of the process
 * alone. Its optional second argument puts save and config data in one folder, and its third names
 * the share folder. Most tests only compare the resulting paths; those for EnsureExists and
 * FindShareFolder work on real folders inside a temporary one.
 */
#include "engine/data/Paths.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <map>

#include "engine/data/TempFolder.h"

namespace {

using testing_support::TempFolder;

// The transparent comparator std::less<> lets find take a string_view without building a string.
// The lambda owns the map, so the function may outlive the caller's argument. An absent name gives
// nullopt, which differs from a variable set to empty text.
eng::Paths::Environment EnvironmentOf(std::map<std::string, std::string, std::less<>> variables) {
  return [variables = std::move(variables)](std::string_view name) -> std::optional<std::string> {
    const auto found = variables.find(name);
    if (found == variables.end()) return std::nullopt;
    return found->second;
  };
}

TEST(Paths, FollowsTheXdgRules) {
  const struct {
    std::map<std::string, std::string, std::less<>> environment;
    const char* save;
    const char* config;
  } cases[] = {
      {{{"HOME", "/home/ann"}}, "/home/ann/.local/share/marigold", "/home/ann/.config/marigold"},
      {{{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "/data"}, {"XDG_CONFIG_HOME", "/etc/ann/"}},
       "/data/marigold",
       "/etc/ann/marigold"},
      {{{"HOME", "/home/ann"}, {"XDG_DATA_HOME", ""}, {"XDG_CONFIG_HOME", ""}},
       "/home/ann/.local/share/marigold",
       "/home/ann/.config/marigold"},
      {{{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "data"}, {"XDG_CONFIG_HOME", "./config"}},
       "/home/ann/.local/share/marigold",
       "/home/ann/.config/marigold"},
      {{{"HOME", "/home/ann"}, {"XDG_CONFIG_HOME", "/cfg"}}, "/home/ann/.local/share/marigold", "/cfg/marigold"},
      {{{"XDG_DATA_HOME", "/d"}, {"XDG_CONFIG_HOME", "/c"}}, "/d/marigold", "/c/marigold"},
  };
  // An XDG variable counts only if it holds an absolute path; empty or relative values fall back
  // to the folder under HOME, separately for data and config. A trailing slash makes no
  // difference, and HOME is not needed when both variables are usable.
  for (const auto& c : cases) {
    const auto paths = eng::Paths::Resolve(EnvironmentOf(c.environment));
    EXPECT_EQ(paths.SaveFolder(), c.save);
    EXPECT_EQ(paths.ConfigFolder(), c.config);
    EXPECT_EQ(paths.SettingsFile(), std::filesystem::path(c.config) / "settings.json");
  }
}

TEST(Paths, UnusableHomeFallsBackToTheCurrentFolder) {
  const auto here = std::filesystem::current_path();
  for (const char* home : {"", "relative/home"}) {
    const auto paths = eng::Paths::Resolve(EnvironmentOf({{"HOME", home}}));
    EXPECT_EQ(paths.SaveFolder(), here / ".local/share/marigold") << home;
    EXPECT_EQ(paths.ConfigFolder(), here / ".config/marigold") << home;
  }
}

TEST(Paths, DataDirHoldsBothFolders) {
  const auto environment = EnvironmentOf({{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "/d"}, {"XDG_CONFIG_HOME", "/c"}});
  // The given folder wins over both XDG variables, is used without an added marigold folder, and
  // loses its trailing slash.
  auto paths = eng::Paths::Resolve(environment, "/tmp/run1/");
  EXPECT_EQ(paths.SaveFolder().string(), "/tmp/run1");
  EXPECT_EQ(paths.ConfigFolder().string(), "/tmp/run1");

  // A relative folder is made absolute from the current one and its dots are resolved:
  // runs/../run2 becomes run2, though no runs folder was made here.
  paths = eng::Paths::Resolve(environment, "runs/../run2");
  EXPECT_EQ(paths.SaveFolder(), std::filesystem::current_path() / "run2");
  EXPECT_EQ(paths.ConfigFolder(), paths.SaveFolder());
}

TEST(Paths, ShareFolderIsGivenOrFoundBesideTheProgram) {
  TempFolder folder;
  EXPECT_EQ(eng::Paths::Resolve(EnvironmentOf({}), {}, folder / "mods").ShareFolder(), folder / "mods");

  const auto bin = folder / "bin";
  std::filesystem::create_directories(folder / "share/marigold");
  std::filesystem::create_directories(bin);
  // Nothing lies in bin yet, so the folder beside it is found. Once bin has a share folder of its
  // own, that one comes first.
  EXPECT_EQ(eng::Paths::FindShareFolder(bin), folder / "share/marigold");
  std::filesystem::create_directories(bin / "share/marigold");
  EXPECT_EQ(eng::Paths::FindShareFolder(bin), bin / "share/marigold");

  TempFolder empty;
  // With neither place present the result must be something other than those two absent paths; its
  // exact value is left open.
  const auto fallback = eng::Paths::FindShareFolder(empty / "bin");
  EXPECT_NE(fallback, empty / "bin/share/marigold");
  EXPECT_NE(fallback, empty / "share/marigold");
}

TEST(Paths, EnsureExistsMakesPrivateFolders) {
  TempFolder folder;
  const auto environment = EnvironmentOf(
      {{"XDG_DATA_HOME", (folder / "data/home").string()}, {"XDG_CONFIG_HOME", (folder / "config").string()}});
  const auto paths = eng::Paths::Resolve(environment);
  std::string error;
  ASSERT_TRUE(paths.EnsureExists(&error)) << error;
  // The second call meets folders that already exist, which must count as success.
  ASSERT_TRUE(paths.EnsureExists(&error)) << error;
  // The parents data and data/home did not exist either, so they too must be open to the owner
  // alone.
  for (const auto& made : {folder / "data", folder / "data/home", paths.SaveFolder(), paths.ConfigFolder()}) {
    struct stat info {};
    ASSERT_EQ(::stat(made.c_str(), &info), 0) << made;
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0700u) << made;
  }
}

TEST(Paths, EnsureExistsReportsAFileInTheWay) {
  TempFolder folder;
  std::ofstream(folder / "blocked") << "x";
  // The parent of the wanted folder is a plain file, so no folder can be made there and the
  // message must name the path.
  const auto paths = eng::Paths::Resolve(EnvironmentOf({}), folder / "blocked" / "inner");
  std::string error;
  EXPECT_FALSE(paths.EnsureExists(&error));
  EXPECT_NE(error.find("blocked"), std::string::npos) << error;
}

}  // namespace
