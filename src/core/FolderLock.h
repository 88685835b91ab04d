#pragma once
// An exclusive lock on a folder, held while this object lives, so that a
// second copy of the game cannot write the same save folder. The lock is
// the kernel's and goes away with the process, even when it is killed.

#include <filesystem>
#include <string>

namespace game {

class FolderLock {
 public:
  enum class Result { Taken, HeldElsewhere, Failed };

  FolderLock() = default;
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Takes the lock without waiting; HeldElsewhere when another holder has it.
  Result Take(const std::filesystem::path& folder, std::string* error);
  void Release();
  bool Held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace game
