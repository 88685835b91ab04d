/*
 * Keeps the save folder's files in order: it clears leftovers of interrupted writes, shifts the
 * numbered backups and sets unreadable saves aside. It works through hard links and renames, and
 * copies contents only where linking the newest backup fails. RotateBackups has to run before a
 * new save is written, while the old one still has its name.
 */
#include "core/SaveFolder.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "engine/base/Log.h"
#include "engine/data/AtomicFile.h"

namespace game {

namespace {

std::string SystemMessage(int code) { return std::system_category().message(code); }

// Does not follow a symbolic link, so a dangling one still counts as existing.
bool Exists(const std::filesystem::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

// Gives `from` the name `to` only if `to` does not exist yet.
bool MoveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to, int* code) {
  // Linking fails with EEXIST when the name is taken, whereas a plain rename would replace the
  // file there.
  if (::link(from.c_str(), to.c_str()) == 0) {
    // The file already has its new name, so a failed unlink still counts as moved; the file then
    // keeps both names.
    if (::unlink(from.c_str()) != 0) *code = errno;
    return true;
  }
  if (errno == EEXIST) {
    *code = EEXIST;
    return false;
  }
  // File systems without hard links.
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  *code = errno;
  return false;
}

}  // namespace

SaveFolder::SaveFolder(std::filesystem::path folder, std::string fileName)
    : folder_(std::move(folder)), fileName_(std::move(fileName)) {}

std::filesystem::path SaveFolder::BackupPath(int number) const {
  return folder_ / (fileName_ + "." + std::to_string(number));
}

bool SaveFolder::IsTemporaryName(std::string_view name) const {
  // The atomic writer's names: "." + target name + ".tmp." + process + "." + counter.
  const std::string prefix = "." + fileName_;
  if (!name.starts_with(prefix)) return false;
  std::string_view rest = name.substr(prefix.size());
  // Handles a backup's temporary file: ".save.sav.2.tmp.41.0" leaves ".2.tmp.41.0" after the
  // prefix, and dropping ".2" leaves the part tested below. Numbers 1 to 3 are accepted.
  if (rest.size() >= 2 && rest[0] == '.' && rest[1] >= '1' && rest[1] <= '0' + kBackups) rest.remove_prefix(2);
  return rest.starts_with(".tmp.");
}

int SaveFolder::RemoveOrphans() {
  int removed = 0;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
    const std::string name = entry.path().filename().string();
    if (!IsTemporaryName(name)) continue;
    if (::unlink(entry.path().c_str()) == 0) {
      ++removed;
      eng::Log::Info("Removed unfinished save file " + name);
    } else {
      eng::Log::Warning("Could not remove unfinished save file " + name + ": " + SystemMessage(errno));
    }
  }
  return removed;
}

bool SaveFolder::RotateBackups(bool* rotated, std::string* error) {
  *rotated = false;
  const auto fail = [error](std::string text) {
    if (error) *error = std::move(text);
    return false;
  };
  const auto save = SavePath();
  if (!Exists(save)) return true;
  // Works from the oldest down: 2 becomes 3, then 1 becomes 2. The other way round, 1 would
  // replace 2 before it had moved.
  for (int number = kBackups - 1; number >= 1; --number) {
    const auto from = BackupPath(number);
    if (!Exists(from)) continue;
    if (::rename(from.c_str(), BackupPath(number + 1).c_str()) != 0) {
      return fail("cannot move '" + from.string() + "': " + SystemMessage(errno));
    }
  }
  // The shift is done by this point, so `rotated` is set even if making the new backup then fails.
  const auto newest = BackupPath(1);
  *rotated = true;
  // Both names now share the same contents, so the save must later be replaced by a new file, not
  // written in place, or this backup would change with it.
  if (::link(save.c_str(), newest.c_str()) == 0) return true;
  // Without hard links the save is copied, as atomically as the save itself.
  std::string bytes;
  std::string reason;
  if (!eng::ReadFile(save, &bytes, &reason) || !eng::WriteFileAtomically(newest, bytes, &reason)) {
    return fail("cannot copy '" + save.string() + "' to its backup: " + reason);
  }
  return true;
}

std::optional<std::filesystem::path> SaveFolder::KeepAside(const std::filesystem::path& file, std::string_view stamp,
                                                           std::string* error) {
  const std::string base = fileName_ + ".corrupt-" + std::string(stamp);
  for (int attempt = 1; attempt <= 1000; ++attempt) {
    const auto target = folder_ / (attempt == 1 ? base : base + "-" + std::to_string(attempt));
    int code = 0;
    if (MoveWithoutReplacing(file, target, &code)) return target;
    // Only a taken name is worth another try with the next number.
    if (code != EEXIST) {
      if (error) *error = "cannot keep '" + file.string() + "' aside: " + SystemMessage(code);
      return std::nullopt;
    }
  }
  if (error) *error = "cannot keep '" + file.string() + "' aside: too many earlier copies";
  return std::nullopt;
}

}  // namespace game
