#pragma once
// The program's command line: what was asked for, parsed strictly (an
// unknown flag, a missing value or a malformed number is an error).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "services/SimulatedAdsSdk.h"

namespace app {

struct Options {
  bool help = false;
  bool version = false;
  bool windowed = false;
  bool fullscreen = false;
  bool headless = false;
  bool cheats = false;
  std::string dataDir;
  std::string shareDir;
  std::optional<uint64_t> seed;
  std::string edition;
  std::string scene;
  std::optional<int> level;
  std::string script;
  std::string screenshot;
  // The picture size of a headless run, in pixels (--size WxH).
  int width = 1366;
  int height = 768;
  // Virtual seconds to run before the --screenshot (--after).
  std::optional<double> after;
  // Placeholder videos ending this way instead of no ads (--ads-sim).
  std::optional<game::AdOutcome> adsSim;
};

struct ParsedOptions {
  Options options;
  // Empty when the command line was valid.
  std::string error;
  bool ok() const { return error.empty(); }
};

// Parses the arguments after the program name. "--flag value" and
// "--flag=value" are both accepted.
ParsedOptions ParseOptions(std::span<const std::string_view> args);
// Convenience for main(): skips argv[0].
ParsedOptions ParseOptions(int argc, const char* const* argv);

// The --help text.
std::string Usage();

}  // namespace app
