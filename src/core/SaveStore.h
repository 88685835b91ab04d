#pragma once
// Loads and saves the save record in the save folder as "save.sav": the
// folder lock against a second copy of the game, temporary files of
// interrupted writes removed, atomic writes, three rotating backups, an
// unreadable save kept aside and replaced by the newest backup that reads,
// the mirrored settings, and the one-second throttle on an injected clock.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "core/FolderLock.h"
#include "core/SaveData.h"
#include "core/SaveFolder.h"

namespace eng {
class Prefs;
}

namespace game {

class SaveStore {
 public:
  // Seconds on a steady clock; the throttle and the backup rotation use it.
  using Clock = std::function<double()>;

  static constexpr const char* kFileName = "save.sav";
  static constexpr double kThrottleSeconds = 1.0;
  static constexpr double kBackupIntervalSeconds = 60.0;
  // What the player is told when the save was restored from a backup.
  static constexpr const char* kRestoredMessage =
      "Your saved game could not be read. Your progress was restored from a backup.";
  // What a second copy of the game tells the player before it closes.
  static constexpr const char* kAlreadyRunningMessage =
      "The game is already running. Close the other copy and start it again.";

  struct Options {
    std::filesystem::path folder;
    // The settings store that mirrors the volumes and the language; may be null.
    eng::Prefs* prefs = nullptr;
    // Defaults to the system's steady clock.
    Clock clock;
    // The time stamp of a copy kept aside; defaults to the local date and time.
    std::function<std::string()> stamp;
  };

  enum class OpenResult { Ready, Locked, Failed };
  enum class LoadResult { NotOpen, NoSave, Loaded, RestoredFromBackup, Unreadable };

  // `data` is the root's record; it must outlive the store.
  SaveStore(SaveData& data, Options options);

  // Takes the folder lock and removes orphaned temporary files. When another
  // copy holds the lock nothing in the folder is touched, the log says so, and
  // Load and Save do nothing.
  OpenResult Open();
  // Lets go of the folder; Load and Save do nothing afterwards.
  void Close();
  bool IsOpen() const { return lock_.Held(); }

  // Reads "save.sav" over the record; an unreadable one is kept aside and the
  // newest readable backup is read instead.
  LoadResult Load();
  // Writes the record and the mirrored settings. Refused (and dropped) while no
  // profile exists, during a save, or within a second of the last accepted
  // one. True when the file was written.
  bool Save();

  bool Saving() const { return saving_; }
  // Seconds since the last accepted save (or since the store was made).
  double LastSavingTickCount() const;
  // True once after a load restored progress from a backup.
  bool TakeRestoredNotice();
  // True once after a save could not be written (a full disk, a file size
  // limit, a record over the limits); again only after a save has succeeded.
  bool TakeWriteFailure();

  const SaveFolder& Files() const { return files_; }
  std::filesystem::path SavePath() const { return files_.SavePath(); }

 private:
  // Reads and decodes one file over a copy of the record; on success the copy
  // replaces the record.
  bool TryRead(const std::filesystem::path& path, bool logFailure);
  void MirrorSettings();
  bool BackupDue(double now) const;

  SaveData& data_;
  SaveFolder files_;
  eng::Prefs* prefs_;
  Clock clock_;
  std::function<std::string()> stamp_;
  FolderLock lock_;
  bool saving_ = false;
  double lastSaveTime_ = 0;
  std::optional<double> lastBackupTime_;
  bool restoredNotice_ = false;
  bool writeFailing_ = false;
  bool writeFailureNotice_ = false;
};

}  // namespace game
