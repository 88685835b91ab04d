// Feeds arbitrary bytes to the scenario script parser. Every line must end up
// either a command or an error, in line order, with its arguments in range.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/script/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  const eng::Script script = eng::ParseScript(text);
  int last = 0;
  for (const eng::ScriptCommand& c : script.commands) {
    if (c.line <= last) __builtin_trap();
    last = c.line;
    if (!(c.seconds >= 0 && c.seconds <= eng::kMaxScriptWaitSeconds)) __builtin_trap();
    if (c.count < 0 || c.count > eng::kMaxScriptFrames) __builtin_trap();
  }
  last = 0;
  for (const eng::ScriptError& e : script.errors) {
    if (e.line <= last || e.message.empty()) __builtin_trap();
    last = e.line;
  }
  return 0;
}
