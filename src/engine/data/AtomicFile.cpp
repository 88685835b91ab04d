#include "engine/data/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <system_error>

#include "engine/base/Log.h"

namespace eng {

namespace {

constexpr int kTempAttempts = 100;
// Reduced by the process umask. The rename puts this new file in the target's place, so the target
// ends up with this mode, not its earlier one.
constexpr mode_t kFileMode = 0644;

// Shared by all threads, so that two writers in one process get different temporary names.
std::atomic<unsigned> tempCounter{0};

std::string SystemMessage(int code) { return std::system_category().message(code); }

bool Fail(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

std::string Quoted(const std::filesystem::path& path) {
  std::string text(1, '\'');
  text += path.string();
  text += '\'';
  return text;
}

// Closes a descriptor once, on every path out of a scope.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int Get() const { return fd_; }
  // Closes now and reports the result, which can carry a delayed write error.
  int Close() {
    const int result = ::close(fd_);
    // Cleared even if close failed: the number may already belong to a file opened by another
    // thread, and the destructor must not close that.
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

// One write may accept only part of the bytes, so it loops until none remain. An interrupted call
// is repeated, and a write of 0 bytes is reported as EIO to avoid looping forever.
bool WriteAll(int fd, std::string_view bytes, int* errorCode) {
  const char* data = bytes.data();
  std::size_t remaining = bytes.size();
  while (remaining > 0) {
    const ssize_t written = ::write(fd, data, remaining);
    if (written < 0) {
      if (errno == EINTR) continue;
      *errorCode = errno;
      return false;
    }
    if (written == 0) {
      *errorCode = EIO;
      return false;
    }
    data += written;
    remaining -= static_cast<std::size_t>(written);
  }
  return true;
}

int SyncRetrying(int fd) {
  int result;
  do {
    result = ::fsync(fd);
  } while (result != 0 && errno == EINTR);
  return result;
}

std::filesystem::path FolderOf(const std::filesystem::path& target) {
  return target.parent_path().empty() ? "." : target.parent_path();
}

// The start of every temporary name of `target`; the writer's process id and a
// counter follow: ".settings.json.tmp.4711.0".
std::string TempPrefix(const std::filesystem::path& target) { return "." + target.filename().string() + ".tmp."; }

// The process id in a temporary name that follows the prefix, or 0.
pid_t WriterOf(std::string_view rest) {
  pid_t pid = 0;
  const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
  if (ec != std::errc() || pid <= 0 || end == rest.data() + rest.size() || *end != '.') return 0;
  return pid;
}

bool Running(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

// Opens a new temporary file beside `target`; never reuses or follows an existing name.
int CreateTemp(const std::filesystem::path& target, std::filesystem::path* tempPath, int* errorCode) {
  const std::filesystem::path folder = FolderOf(target);
  for (int attempt = 0; attempt < kTempAttempts; ++attempt) {
    std::string name = TempPrefix(target);
    name += std::to_string(::getpid()) + "." + std::to_string(tempCounter.fetch_add(1));
    *tempPath = folder / name;
    const int fd = ::open(tempPath->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kFileMode);
    if (fd >= 0) return fd;
    if (errno != EEXIST) {
      *errorCode = errno;
      return -1;
    }
  }
  *errorCode = EEXIST;
  return -1;
}

void SyncFolder(const std::filesystem::path& target) {
  const std::filesystem::path folder = FolderOf(target);
  FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.Get() < 0 || (SyncRetrying(dir.Get()) != 0 && errno != EINVAL)) {
    Log::Warning("Could not flush folder " + Quoted(folder) + ": " + SystemMessage(errno));
  }
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
  if (path.filename().empty()) return Fail(error, "cannot write " + Quoted(path) + ": no file name");
  // The rename would put a file in the place of a device, a FIFO or a folder.
  struct stat existing {};
  if (::stat(path.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode))
    return Fail(error, "cannot write " + Quoted(path) + ": not a regular file");
  std::filesystem::path tempPath;
  int code = 0;
  FileDescriptor file(CreateTemp(path, &tempPath, &code));
  if (file.Get() < 0) {
    return Fail(error, "cannot create a temporary file for " + Quoted(path) + ": " + SystemMessage(code));
  }

  std::string failure;
  if (!WriteAll(file.Get(), bytes, &code)) {
    failure = "cannot write " + Quoted(tempPath) + ": " + SystemMessage(code);
  } else if (SyncRetrying(file.Get()) != 0) {
    failure = "cannot flush " + Quoted(tempPath) + ": " + SystemMessage(errno);
  } else if (file.Close() != 0) {
    failure = "cannot close " + Quoted(tempPath) + ": " + SystemMessage(errno);
  } else if (::rename(tempPath.c_str(), path.c_str()) != 0) {
    failure = "cannot replace " + Quoted(path) + ": " + SystemMessage(errno);
  }
  if (!failure.empty()) {
    ::unlink(tempPath.c_str());
    return Fail(error, std::move(failure));
  }
  SyncFolder(path);
  return true;
}

int RemoveOrphanedTemporaries(const std::filesystem::path& path) {
  const std::string prefix = TempPrefix(path);
  int removed = 0;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(FolderOf(path), ec)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(prefix)) continue;
    // Another copy of the game may be writing its own right now.
    const pid_t writer = WriterOf(std::string_view(name).substr(prefix.size()));
    if (writer == 0 || writer == ::getpid() || Running(writer)) continue;
    if (::unlink(entry.path().c_str()) == 0) {
      ++removed;
      Log::Info("Removed the unfinished file " + Quoted(entry.path()));
    } else {
      Log::Warning("Could not remove the unfinished file " + Quoted(entry.path()) + ": " + SystemMessage(errno));
    }
  }
  return removed;
}

bool ReadFile(const std::filesystem::path& path, std::string* out, std::string* error, std::size_t maxBytes) {
  // Non-blocking, so a FIFO or a device in the file's place cannot hold the open
  // up; anything that is not a regular file is refused before it is read.
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.Get() < 0) return Fail(error, "cannot open " + Quoted(path) + ": " + SystemMessage(errno));
  struct stat info {};
  if (::fstat(file.Get(), &info) != 0) return Fail(error, "cannot read " + Quoted(path) + ": " + SystemMessage(errno));
  if (!S_ISREG(info.st_mode)) return Fail(error, "cannot read " + Quoted(path) + ": not a regular file");
  const auto tooLarge = [&] {
    return Fail(error,
                "cannot read " + Quoted(path) + ": larger than the limit of " + std::to_string(maxBytes) + " bytes");
  };
  if (static_cast<std::uint64_t>(info.st_size) > maxBytes) return tooLarge();

  std::string content;
  content.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      return Fail(error, "cannot read " + Quoted(path) + ": " + SystemMessage(errno));
    }
    if (got == 0) break;
    // The file may grow while it is read.
    if (content.size() + static_cast<std::size_t>(got) > maxBytes) return tooLarge();
    content.append(buffer, static_cast<std::size_t>(got));
  }
  *out = std::move(content);
  return true;
}

}  // namespace eng
