#pragma once
// Runs a scenario script against the engine on the virtual clock: input
// through the InputDriver, expectations against probes, the log and the
// sounds played. Prints each failure with its line and ends with
// "N passed, N failed".

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "engine/script/InputDriver.h"
#include "engine/script/ProbeRegistry.h"
#include "engine/script/Script.h"

namespace eng {

class Engine;
class LogCapture;

struct ScriptResult {
  int passed = 0;
  int failed = 0;
  // One line per failure, as printed.
  std::vector<std::string> failures;
  bool ok() const { return failed == 0; }
};

class ScriptRunner {
 public:
  explicit ScriptRunner(Engine& engine);
  ~ScriptRunner();
  ScriptRunner(const ScriptRunner&) = delete;
  ScriptRunner& operator=(const ScriptRunner&) = delete;

  Engine& engine() const { return engine_; }
  InputDriver& input() { return input_; }
  SelectorResolver& selectors() { return input_.selectors(); }
  ProbeRegistry& probes() { return probes_; }
  const ProbeRegistry& probes() const { return probes_; }

  // The name of the topmost open dialog, or "" (the "dialog" probe).
  std::function<std::string()> dialogProvider;
  // True while the UI block is up (the "blocked" probe).
  std::function<bool()> blockedProvider;
  // Saves a picture of the screen; false when it could not. Without it,
  // `screenshot` lines are skipped with a warning.
  std::function<bool(const std::string& file)> screenshotHook;

  // Records a sound played, for `expect-sound`. Sounds started on the
  // engine's recording audio backend are picked up without it.
  void NoteSound(std::string_view name);
  // Every sound seen so far, in order.
  const std::vector<std::string>& sounds();

  ScriptResult Run(std::string_view source, std::ostream& out);
  // Reads the file and runs it; a file that cannot be read is one failure.
  ScriptResult RunFile(const std::string& path, std::ostream& out);

 private:
  struct Session;
  void Execute(const ScriptCommand& c, Session& run);
  void Expect(const ScriptCommand& c, Session& run);
  void Fail(const ScriptCommand& c, const std::string& why, Session& run);
  void PollRecordedSounds();

  Engine& engine_;
  InputDriver input_;
  ProbeRegistry probes_;
  std::vector<std::string> sounds_;
  size_t soundMark_ = 0;
  const void* recorder_ = nullptr;
  size_t recorderEvents_ = 0;
};

}  // namespace eng
