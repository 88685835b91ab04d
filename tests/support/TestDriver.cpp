/*
 * Runs a complete game for one test, with its own temporary data folder, log capture, engine,
 * composed services and script runner. The constructor builds them in order of dependence and the
 * destructor takes down the runner and engine before the log. Tests then load a scene, move the
 * virtual clock, click, and read the result through probes or found objects. A failed load, click,
 * hover or probe is reported as a test failure on the spot, and the test goes on unless the caller
 * asserts on the result.
 */
#include "support/TestDriver.h"

#include <gtest/gtest.h>

#include <atomic>
#include <sstream>
#include <system_error>

#include <unistd.h>

#include "app/ComposeGame.h"
#include "engine/data/Prefs.h"
#include "scenes/ScriptHooks.h"

namespace test {

// create_directory returns false without an error when the folder already exists, so the loop
// tries the next number; a real error throws. The process id keeps parallel test programs apart
// and the counter keeps folders within one program apart, as in marigold-test-42-0 and
// marigold-test-42-1.
TempDir::TempDir() {
  static std::atomic<unsigned> counter{0};
  const auto base = std::filesystem::temp_directory_path();
  for (;;) {
    auto candidate = base / ("marigold-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::error_code ec;
    if (std::filesystem::create_directory(candidate, ec)) {
      path_ = candidate;
      return;
    }
    if (ec) throw std::filesystem::filesystem_error("cannot make a test folder", candidate, ec);
  }
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error is dropped on purpose: the overload without an error code could throw, and that
  // would end the program from a destructor.
  std::filesystem::remove_all(path_, ec);
}

TestDriver::TestDriver(const app::Options& options)
    : paths_(eng::Paths::Resolve(eng::Paths::ProcessEnvironment(), data_.path())),
      log_(std::make_unique<eng::LogCapture>()),
      engine_(std::make_unique<eng::Engine>()),
      runner_(std::make_unique<eng::ScriptRunner>(*engine_)) {
  // Set before the game is composed, so that settings used while composing already belong to the
  // test's own folder.
  engine_->prefs().SetPath(paths_.SettingsFile());
  services_ = app::ComposeGame(*engine_, options, paths_, platform_);
  game::ConnectScriptRunner(*runner_);
}

TestDriver::~TestDriver() {
  // The runner refers to the engine, and the engine's objects may log while
  // they go: both go before the log capture.
  runner_.reset();
  engine_.reset();
  log_.reset();
}

void TestDriver::Build(eng::SceneManager::Builder builder, std::string name) {
  engine_->scenes().Register(name, std::move(builder));
  EXPECT_TRUE(engine_->scenes().LoadScene(name)) << "scene " << name;
}

bool TestDriver::Load(std::string_view name) {
  bool ok = engine_->scenes().Has(name) && engine_->scenes().LoadScene(name);
  EXPECT_TRUE(ok) << "no scene named " << name;
  return ok;
}

int64_t TestDriver::Run(double seconds) { return input().Wait(seconds); }

void TestDriver::RunFrames(int64_t count) { input().Frames(count); }

bool TestDriver::Click(std::string_view selector, int button) {
  eng::Outcome o = input().Click(selector, button);
  EXPECT_TRUE(o.ok()) << "click " << selector << ": " << o.error;
  return o.ok();
}

bool TestDriver::Hover(std::string_view selector) {
  eng::Outcome o = input().Hover(selector);
  EXPECT_TRUE(o.ok()) << "hover " << selector << ": " << o.error;
  return o.ok();
}

eng::GameObject* TestDriver::Find(std::string_view selector) const {
  return runner_->input().selectors().FindByPath(selector);
}

std::string TestDriver::Probe(std::string_view name) const {
  std::optional<std::string> value = runner_->probes().Read(name);
  // An unknown probe fails the test here, so the empty text returned cannot pass for a probe that
  // is really empty.
  EXPECT_TRUE(value.has_value()) << "no probe named " << name;
  return value.value_or("");
}

eng::ScriptResult TestDriver::RunScript(std::string_view source, std::ostream* out) {
  // Takes the script's output when the caller gives no stream.
  std::ostringstream discard;
  return runner_->Run(source, out ? *out : discard);
}

}  // namespace test
