#pragma once
// Where the game's files live: the save folder and the config folder of the
// user, and the shipped data folder. Built from an environment lookup so that
// tests can give their own environment.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class Paths {
 public:
  // Returns the value of an environment variable, or nothing when it is unset.
  using Environment = std::function<std::optional<std::string>(std::string_view name)>;

  // The save folder is $XDG_DATA_HOME/marigold (else ~/.local/share/marigold)
  // and the config folder $XDG_CONFIG_HOME/marigold (else ~/.config/marigold);
  // a relative or empty variable counts as unset. A non-empty `dataDir` (from
  // --data-dir) is both folders. An empty `shareDir` (from --share-dir) means
  // FindShareFolder beside the running program.
  static Paths Resolve(const Environment& environment, const std::filesystem::path& dataDir = {},
                       const std::filesystem::path& shareDir = {});

  // The process's own environment; HOME falls back to the user's entry in the
  // password database when it is unset or relative.
  static Environment ProcessEnvironment();

  // The first existing of `programFolder`/share/marigold, `programFolder`/../share/marigold
  // and the build's share folder; the build's share folder when none exists.
  static std::filesystem::path FindShareFolder(const std::filesystem::path& programFolder);
  // The folder holding the running program.
  static std::filesystem::path ProgramFolder();

  const std::filesystem::path& SaveFolder() const { return save_; }
  const std::filesystem::path& ConfigFolder() const { return config_; }
  const std::filesystem::path& ShareFolder() const { return share_; }
  // The settings store's file in the config folder.
  std::filesystem::path SettingsFile() const { return config_ / "settings.json"; }

  // Creates the save and config folders where missing, private to the user (0700).
  bool EnsureExists(std::string* error) const;

 private:
  std::filesystem::path save_;
  std::filesystem::path config_;
  std::filesystem::path share_;
};

}  // namespace eng
