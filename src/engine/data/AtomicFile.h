#pragma once
// Whole-file reads and writes. A write goes to a new temporary file in the
// same folder, is flushed to disk and renamed over the target, so a crash or
// a full disk leaves either the old file or the new one, never a mix.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace eng {

inline constexpr std::size_t kDefaultMaxReadBytes = 64 * 1024 * 1024;

// Replaces the file at `path` with `bytes`. On failure the old file is left as
// it was, no temporary file remains, and `error` says what went wrong. Only a
// regular file (or nothing) is replaced: never a device, a FIFO or a folder.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error);

// Removes the temporary files of `path` that writers which are no longer
// running left behind (a crash between creating and renaming one). Returns
// how many were removed.
int RemoveOrphanedTemporaries(const std::filesystem::path& path);

// Reads a whole regular file, refusing one larger than `maxBytes`.
bool ReadFile(const std::filesystem::path& path, std::string* out, std::string* error,
              std::size_t maxBytes = kDefaultMaxReadBytes);

}  // namespace eng
