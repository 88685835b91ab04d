#pragma once
// What the program hands the application root when the root is made: its
// folders, the screen, the analytics sink, the folder opener, the edition.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/GameConfig.h"
#include "core/GameScreen.h"

namespace eng {
class Analytics;
}

namespace game {

class RootAchievements;
class RootAds;
class RootKeys;

enum class RunPlatform { Linux, Windows, MacOS };

struct RootSetup {
  // Empty: the user's data folder (as eng::Paths resolves it).
  std::filesystem::path saveFolder;
  // Empty: the shipped data folder beside the program.
  std::filesystem::path shareFolder;
  // None: a virtual screen.
  std::shared_ptr<GameScreen> screen;
  std::shared_ptr<eng::Analytics> analytics;
  // Opens a folder in the system's file browser; none: the folder is only logged.
  std::function<bool(const std::filesystem::path&)> openFolder;
  // The system's language name; none: from LANG / LC_MESSAGES.
  std::function<std::string()> systemLanguage;
  // The screen mode the command line asked for this run (--windowed,
  // --fullscreen); none: the save's. The saved setting is left as it is.
  std::optional<bool> fullScreen;
  GameConfig config = GameConfig::Desktop();
  RunPlatform platform = RunPlatform::Linux;
  // A debug build turns the developer keys on.
  bool debugBuild = false;
  // Where the back and confirm keys go, the achievements the root runs and
  // the rewarded-ads helper it starts.
  RootKeys* keys = nullptr;
  RootAchievements* achievements = nullptr;
  RootAds* ads = nullptr;
};

}  // namespace game
