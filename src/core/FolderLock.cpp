/*
 * Holds an exclusive kernel lock on a directory through an open descriptor. Take stores the
 * descriptor in fd_ only once the lock is granted, so -1 means nothing is held and Release can be
 * repeated.
 */
#include "core/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace game {

FolderLock::~FolderLock() { Release(); }

FolderLock::Result FolderLock::Take(const std::filesystem::path& folder, std::string* error) {
  // An earlier lock is given up first, so a Take that fails leaves this object holding none.
  Release();
  // O_CLOEXEC keeps a program started from the game from inheriting the descriptor, which would
  // keep the lock alive after the game ends.
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    if (error) *error = "cannot open '" + folder.string() + "': " + std::system_category().message(errno);
    return Result::Failed;
  }
  int result;
  do {
    result = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result != 0) {
    // Saved at once, because close may overwrite errno.
    const int code = errno;
    ::close(fd);
    if (code == EWOULDBLOCK) return Result::HeldElsewhere;
    if (error) *error = "cannot lock '" + folder.string() + "': " + std::system_category().message(code);
    return Result::Failed;
  }
  fd_ = fd;
  return Result::Taken;
}

void FolderLock::Release() {
  if (fd_ < 0) return;
  ::flock(fd_, LOCK_UN);
  ::close(fd_);
  fd_ = -1;
}

}  // namespace game
