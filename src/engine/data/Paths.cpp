/*
 * Works out the save, config and share folders and creates the first two on request. Resolve takes
 * each folder from an explicit argument when there is one, and otherwise from the environment
 * lookup or, for shared data, from a search around the program's own location. It touches nothing
 * on disk beyond looking; EnsureExists must run before anything is written to the folders.
 */
#include "engine/data/Paths.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <vector>

#ifndef MARIGOLD_BUILD_SHARE_DIR
#define MARIGOLD_BUILD_SHARE_DIR ""
#endif

namespace eng {

namespace {

constexpr const char* kAppFolder = "marigold";

std::optional<std::filesystem::path> AbsoluteVariable(const Paths::Environment& environment, std::string_view name) {
  const std::optional<std::string> value = environment(name);
  if (!value || value->empty()) return std::nullopt;
  std::filesystem::path path(*value);
  if (!path.is_absolute()) return std::nullopt;
  return path;
}

std::filesystem::path Absolute(const std::filesystem::path& path) {
  std::error_code ignored;
  std::filesystem::path absolute = std::filesystem::absolute(path, ignored);
  std::filesystem::path normal = (absolute.empty() ? path : absolute).lexically_normal();
  // A trailing slash leaves an empty last component, so /a/b/ becomes /a/b. The root has no
  // relative path and is kept as /.
  if (!normal.has_filename() && normal.has_relative_path()) normal = normal.parent_path();
  return normal;
}

std::optional<std::string> PasswordHome() {
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf returns -1 when the system states no limit, hence the fixed size.
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir) {
    return std::nullopt;
  }
  // pw_dir points into `buffer`, so the text is copied out before the buffer goes away.
  return std::string(found->pw_dir);
}

bool MakeFolder(const std::filesystem::path& folder, std::string* error) {
  std::filesystem::path current;
  // Builds the path up one component at a time, so missing parents are created too, with the same
  // 0700 mode. Folders that exist keep their permissions.
  for (const auto& part : folder) {
    current /= part;
    std::error_code statusError;
    if (std::filesystem::is_directory(current, statusError)) continue;
    // EEXIST is let through because another process may have just made the folder; the check below
    // tells that from a plain file in the way.
    if (::mkdir(current.c_str(), 0700) != 0 && errno != EEXIST) {
      if (error) *error = "cannot create folder '" + current.string() + "': " + std::system_category().message(errno);
      return false;
    }
    if (!std::filesystem::is_directory(current, statusError)) {
      if (error) *error = "cannot create folder '" + current.string() + "': a file of that name is in the way";
      return false;
    }
  }
  return true;
}

}  // namespace

Paths Paths::Resolve(const Environment& environment, const std::filesystem::path& dataDir,
                     const std::filesystem::path& shareDir) {
  Paths paths;
  if (!dataDir.empty()) {
    paths.save_ = paths.config_ = Absolute(dataDir);
  } else {
    // Without a usable HOME, the current directory stands in for it.
    const std::filesystem::path home = AbsoluteVariable(environment, "HOME").value_or(Absolute("."));
    paths.save_ = AbsoluteVariable(environment, "XDG_DATA_HOME").value_or(home / ".local" / "share") / kAppFolder;
    paths.config_ = AbsoluteVariable(environment, "XDG_CONFIG_HOME").value_or(home / ".config") / kAppFolder;
  }
  paths.share_ = shareDir.empty() ? FindShareFolder(ProgramFolder()) : Absolute(shareDir);
  return paths;
}

Paths::Environment Paths::ProcessEnvironment() {
  return [](std::string_view name) -> std::optional<std::string> {
    const std::string key(name);
    const char* value = std::getenv(key.c_str());
    if (key == "HOME" && (!value || value[0] != '/')) return PasswordHome();
    if (!value) return std::nullopt;
    return std::string(value);
  };
}

std::filesystem::path Paths::FindShareFolder(const std::filesystem::path& programFolder) {
  const std::filesystem::path build(MARIGOLD_BUILD_SHARE_DIR);
  std::vector<std::filesystem::path> candidates;
  if (!programFolder.empty()) {
    candidates.push_back(programFolder / "share" / kAppFolder);
    // For a program in /opt/bin this gives /opt/share/marigold.
    candidates.push_back((programFolder / ".." / "share" / kAppFolder).lexically_normal());
  }
  if (!build.empty()) candidates.push_back(build);
  for (const auto& candidate : candidates) {
    std::error_code ignored;
    if (std::filesystem::is_directory(candidate, ignored)) return candidate;
  }
  if (!build.empty()) return build;
  // Nothing was found and no build folder is set, so the result is a path that may not exist;
  // callers cannot take it as proof of a folder.
  return candidates.empty() ? std::filesystem::path("share") / kAppFolder : candidates.front();
}

std::filesystem::path Paths::ProgramFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  // An empty path tells FindShareFolder to skip the candidates beside the program.
  return error ? std::filesystem::path() : program.parent_path();
}

// Stops at the first failure, so `error` describes the folder that failed. When both paths are the
// same, the second call finds the folder already there.
bool Paths::EnsureExists(std::string* error) const { return MakeFolder(save_, error) && MakeFolder(config_, error); }

}  // namespace eng
