#pragma once
// Drives the real engine and game in a test: builds a scene (from a builder
// or by its registered name), runs the virtual clock, clicks and hovers
// objects through the same pointer path a player uses, presses keys, types,
// and shows the log lines, sounds and files the run produced. Every driver
// gets a fresh data folder, removed when it goes.

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/HeadlessPlatform.h"
#include "app/Options.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/data/Paths.h"
#include "engine/script/ScriptRunner.h"
#include "scenes/Services.h"

namespace test {

// A new empty folder under the system's temporary folder, removed with
// everything in it when this goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class TestDriver {
 public:
  // The game is composed as the program composes it (its scenes, prefabs and
  // seams) for the command line `options`, the script runner is connected to
  // the game and the settings live in the data folder, as in the program run
  // with --data-dir.
  explicit TestDriver(const app::Options& options = {});
  ~TestDriver();

  eng::Engine& engine() { return *engine_; }
  // What the scenes are built with; a test changes it (folders, the edition,
  // a seam) before it loads a scene.
  game::Services& services() { return *services_; }
  eng::ScriptRunner& runner() { return *runner_; }
  eng::InputDriver& input() { return runner_->input(); }

  // Registers the builder under `name` and loads it as the only scene.
  void Build(eng::SceneManager::Builder builder, std::string name = "test");
  // Loads a registered scene; false (and a test failure) if unknown.
  bool Load(std::string_view name);

  // Steps whole frames covering `seconds`; returns how many.
  int64_t Run(double seconds);
  void RunFrames(int64_t count);

  // Pointer and keys; a selector that finds nothing is a test failure and
  // returns false.
  bool Click(std::string_view selector, int button = 0);
  bool Hover(std::string_view selector);
  void Press(std::string_view key) { input().Press(key); }
  void Hold(std::string_view key) { input().Hold(key); }
  void Release(std::string_view key) { input().Release(key); }
  void Type(std::string_view text) { input().Type(text); }

  // First active object by name or path, UI before world.
  eng::GameObject* Find(std::string_view selector) const;
  // A probe's value; "" (and a test failure) for an unknown probe.
  std::string Probe(std::string_view name) const;
  // Runs a scenario script in-process; its report goes to `out` if given.
  eng::ScriptResult RunScript(std::string_view source, std::ostream* out = nullptr);

  const eng::LogCapture& log() const { return *log_; }
  bool Logged(std::string_view text) const { return log_->Contains(text); }
  // Sounds played since the driver was made, in order.
  const std::vector<std::string>& sounds() { return runner_->sounds(); }
  const std::filesystem::path& dataDir() const { return data_.path(); }
  // The save, config and shipped data folders the run uses.
  const eng::Paths& paths() const { return paths_; }

 private:
  TempDir data_;
  eng::Paths paths_;
  std::unique_ptr<eng::LogCapture> log_;
  app::HeadlessPlatform platform_;
  // Outlives the engine's objects, which reach it.
  std::unique_ptr<game::Services> services_;
  std::unique_ptr<eng::Engine> engine_;
  std::unique_ptr<eng::ScriptRunner> runner_;
};

}  // namespace test
