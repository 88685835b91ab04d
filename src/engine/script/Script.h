#pragma once
// A scenario script, parsed: one command a line, `#` comment lines and
// blank lines skipped. Parsing checks each command's arguments (numbers,
// key names, comparison operators) so a bad line is reported before the
// run starts.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/script/Expectation.h"

namespace eng {

enum class ScriptVerb {
  Seed,
  Wait,
  Frames,
  Scene,
  Click,
  Hover,
  Down,
  Up,
  Press,
  Hold,
  Release,
  Type,
  Screenshot,
  Expect,
  ExpectLog,
  ExpectSound,
  Print,
};

// The longest a `wait` may be, and as many `frames`: an hour of play at 60
// frames a second. A longer one is a typing error, not a scenario.
inline constexpr double kMaxScriptWaitSeconds = 3600;
inline constexpr int64_t kMaxScriptFrames = 3600 * 60;

struct ScriptCommand {
  int line = 0;      // 1-based
  std::string text;  // the line as written, trimmed
  ScriptVerb verb = ScriptVerb::Frames;
  // The argument: selector, key, text, file, scene, sound or probe name.
  std::string argument;
  // For `expect`: the probe is `argument`, compared with `value` by `op`.
  CompareOp op = CompareOp::Equal;
  std::string value;
  double seconds = 0;  // wait
  int64_t count = 0;   // frames
  uint64_t seed = 0;   // seed
};

struct ScriptError {
  int line = 0;
  std::string text;
  std::string message;
};

struct Script {
  std::vector<ScriptCommand> commands;
  std::vector<ScriptError> errors;
};

// Text arguments may be written in double quotes to keep leading or
// trailing spaces, or to give an empty value (`expect dialog == ""`).
Script ParseScript(std::string_view source);

}  // namespace eng
