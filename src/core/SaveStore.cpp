/*
 * Loads and saves the game record under a folder lock. Open must succeed first, since Load and
 * Save return early while the store is not open. Load tries the save, sets it aside if unreadable,
 * and then tries the backups from newest to oldest. Save throttles itself, encodes the record,
 * rotates the backups when due, writes the file and mirrors a few settings to the preferences.
 * Notices of a restore or a write failure wait in flags until a Take method collects them.
 */
#include "core/SaveStore.h"

#include <sys/stat.h>

#include <chrono>
#include <ctime>
#include <utility>

#include "core/SaveCodec.h"
#include "engine/base/Log.h"
#include "engine/data/AtomicFile.h"
#include "engine/data/Prefs.h"

namespace game {

namespace {

// How much of an unreadable file's text goes into the log line.
constexpr std::size_t kMaxLoggedText = 4096;

// A steady clock, so changes to the system time do not disturb the save and backup intervals.
double SteadySeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::string LocalStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

bool FileExists(const std::filesystem::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

std::string LoggedText(const std::string& text) {
  if (text.size() <= kMaxLoggedText) return text;
  return text.substr(0, kMaxLoggedText) + "... (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace

SaveStore::SaveStore(SaveData& data, Options options)
    : data_(data),
      files_(std::move(options.folder), kFileName),
      prefs_(options.prefs),
      clock_(options.clock ? std::move(options.clock) : Clock(SteadySeconds)),
      stamp_(options.stamp ? std::move(options.stamp) : std::function<std::string()>(LocalStamp)) {
  // Counts construction as a save, so the throttle also holds back a first save that comes too
  // soon.
  lastSaveTime_ = clock_();
}

SaveStore::OpenResult SaveStore::Open() {
  std::string error;
  switch (lock_.Take(files_.Folder(), &error)) {
    case FolderLock::Result::Taken:
      // Done only under the lock; without it, a temporary file might belong to a write another
      // copy has in progress.
      files_.RemoveOrphans();
      return OpenResult::Ready;
    case FolderLock::Result::HeldElsewhere:
      eng::Log::Error("Another copy of the game is using the save folder " + files_.Folder().string() +
                      "; this copy leaves it untouched and closes.");
      return OpenResult::Locked;
    case FolderLock::Result::Failed:
      break;
  }
  eng::Log::Error("Error Loading Game - " + error + " - Load Data = ");
  return OpenResult::Failed;
}

void SaveStore::Close() { lock_.Release(); }

bool SaveStore::TryRead(const std::filesystem::path& path, bool logFailure) {
  std::string text;
  std::string error;
  if (eng::ReadFile(path, &text, &error, SaveCodec::kMaxFileBytes) && SaveCodec::DecodeOver(text, data_, &error))
    return true;
  if (logFailure) {
    eng::Log::Error("Error Loading Game - " + error + " - Load Data = " + LoggedText(text));
  } else {
    eng::Log::Warning("Backup " + path.filename().string() + " cannot be read either: " + error);
  }
  return false;
}

SaveStore::LoadResult SaveStore::Load() {
  if (!IsOpen()) return LoadResult::NotOpen;
  eng::Log::Info("Load Game");
  eng::Log::Info("Persistent Data Path = " + files_.Folder().string());
  const auto path = files_.SavePath();
  bool hadSave = FileExists(path);
  if (hadSave) {
    eng::Log::Info("Loading Previous Saved Game");
    if (TryRead(path, true)) return LoadResult::Loaded;
    std::string error;
    // Moving the file away keeps the next Save from replacing it; if that fails, loading still
    // goes on to the backups.
    if (const auto kept = files_.KeepAside(path, stamp_(), &error)) {
      eng::Log::Warning("The unreadable save was kept as " + kept->filename().string());
    } else {
      eng::Log::Warning(error);
    }
  }
  for (int number = 1; number <= SaveFolder::kBackups; ++number) {
    const auto backup = files_.BackupPath(number);
    if (!FileExists(backup)) continue;
    // A backup alone shows there was progress, so the result is Unreadable rather than NoSave if
    // none can be read.
    hadSave = true;
    if (TryRead(backup, false)) {
      eng::Log::Warning("Progress restored from the backup " + backup.filename().string());
      restoredNotice_ = true;
      return LoadResult::RestoredFromBackup;
    }
  }
  if (hadSave) return LoadResult::Unreadable;
  eng::Log::Info("No Previous Game Found...");
  return LoadResult::NoSave;
}

double SaveStore::LastSavingTickCount() const { return clock_() - lastSaveTime_; }

bool SaveStore::BackupDue(double now) const {
  return !lastBackupTime_ || now - *lastBackupTime_ >= kBackupIntervalSeconds;
}

bool SaveStore::Save() {
  if (!IsOpen() || data_.playerList.empty() || saving_ || LastSavingTickCount() < kThrottleSeconds) return false;
  const double now = clock_();
  // Set before the attempt, so a failed save is throttled like a successful one.
  lastSaveTime_ = now;
  saving_ = true;

  const Player* active = data_.ActivePlayer();
  // The index is the pointer's distance from the start of the list: the third profile gives 2.
  data_.ActivePlayerIndex = active ? static_cast<int32_t>(active - data_.playerList.data()) : -1;

  bool written = false;
  std::string error;
  // Encoding comes before the rotation, so a record that is refused leaves the backups as they
  // were.
  if (const auto text = SaveCodec::Encode(data_, &error)) {
    if (BackupDue(now)) {
      std::string backupError;
      bool rotated = false;
      if (!files_.RotateBackups(&rotated, &backupError)) {
        eng::Log::Warning("Could not keep a backup of the save: " + backupError);
      }
      // Checked apart from the result: when the shift worked but the copy failed, waiting out the
      // interval keeps the next save from pushing out another old backup.
      if (rotated) lastBackupTime_ = now;
    }
    written = eng::WriteFileAtomically(files_.SavePath(), *text, &error);
  }
  if (!written) {
    eng::Log::Error("Error Saving Game : " + error);
    // Raised at the first failure in a row, so fail, fail, success, fail raises it twice.
    if (!writeFailing_) writeFailureNotice_ = true;
  } else {
    MirrorSettings();
  }
  writeFailing_ = !written;
  saving_ = false;
  return written;
}

void SaveStore::MirrorSettings() {
  if (!prefs_) return;
  prefs_->SetFloat("MusicVolume", data_.MusicVolume);
  prefs_->SetFloat("SfxVolume", data_.SfxVolume);
  prefs_->SetString("Language", data_.GameLanguage);
  std::string error;
  // A failure here is only logged; the save itself is already written, and Save still returns
  // true.
  if (!prefs_->Save(&error)) eng::Log::Error("Error Saving Game : " + error);
}

bool SaveStore::TakeRestoredNotice() { return std::exchange(restoredNotice_, false); }

bool SaveStore::TakeWriteFailure() { return std::exchange(writeFailureNotice_, false); }

}  // namespace game
