#pragma once
// The files of the save folder: the save, its three backups, the copies of
// unreadable saves kept aside, and the temporary files of interrupted writes.
// Every operation here assumes the folder lock is held.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class SaveFolder {
 public:
  static constexpr int kBackups = 3;

  explicit SaveFolder(std::filesystem::path folder, std::string fileName = "save.sav");

  const std::filesystem::path& Folder() const { return folder_; }
  std::filesystem::path SavePath() const { return folder_ / fileName_; }
  // save.sav.1 (newest) to save.sav.3 (oldest).
  std::filesystem::path BackupPath(int number) const;

  // True for the name of a temporary file of a write of the save or a backup.
  bool IsTemporaryName(std::string_view name) const;
  // Removes temporary files left by writes that never finished; returns how many.
  int RemoveOrphans();
  // Shifts the backups down one (the oldest is dropped) and makes the current
  // save the newest backup. The save itself stays in place throughout.
  // Without a save nothing moves and `rotated` is false.
  bool RotateBackups(bool* rotated, std::string* error);
  // Moves an unreadable file to <save>.corrupt-<stamp>, adding "-2", "-3"...
  // rather than replacing an earlier copy. Returns the new path.
  std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& file, std::string_view stamp,
                                                 std::string* error);

 private:
  std::filesystem::path folder_;
  std::string fileName_;
};

}  // namespace game
