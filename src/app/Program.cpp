#include "app/Program.h"

#include <csignal>
#include <functional>
#include <iostream>
#include <memory>
#include <string>

#include "app/ComposeGame.h"
#include "app/HeadlessPlatform.h"
#include "core/GameConfig.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/data/Paths.h"
#include "engine/data/Prefs.h"
#include "engine/script/ScriptRunner.h"
#include "engine/util/Random.h"
#include "scenes/LevelScene.h"
#include "scenes/Scenes.h"
#include "scenes/ScriptHooks.h"
#include "table/CardBoard.h"

namespace app {
namespace {

// How long the start scene runs before a --screenshot without a script.
constexpr double kScreenshotSettleSeconds = 1.0;
// The longest a --level screenshot waits for the deal (a level that never
// deals is pictured as it stands).
constexpr double kDealWaitSeconds = 30.0;

// The handler only sets this flag, because very little else is allowed inside a signal handler.
// The interactive loop reads it through the stop callback given to Run.
volatile std::sig_atomic_t gStopRequested = 0;
void OnStopSignal(int) { gStopRequested = 1; }

// Saves the screen through the platform, or says why it cannot.
bool TakeScreenshot(Platform& platform, const std::string& file) {
  auto hook = platform.screenshots();
  // A platform that cannot draw returns an empty hook. That counts as success, so the missing
  // picture brings a warning but does not change the exit code.
  if (!hook) {
    eng::Log::Warning("Screenshots need the renderer; " + file + " was not written");
    return true;
  }
  if (hook(file)) return true;
  eng::Log::Error("Could not save the screenshot " + file);
  return false;
}

// False (with the list of editions) when the edition asked for is unknown.
bool KnownEdition(const Options& options) {
  if (options.edition.empty() || game::PublisherFromName(options.edition)) return true;
  std::cerr << "marigold: unknown edition '" << options.edition << "'; the editions are: " << game::PublisherNames()
            << '\n';
  return false;
}

// Runs frames until `seconds` of virtual time have passed or `done` holds.
void RunFor(Platform& platform, eng::Engine& engine, double seconds, const std::function<bool()>& done = {}) {
  const auto frames = eng::InputDriver::FramesFor(seconds, HeadlessPlatform::kFrameTime);
  for (int64_t i = 0; i < frames && !engine.quitRequested() && !(done && done()); ++i)
    platform.StepFrame(engine, HeadlessPlatform::kFrameTime);
}

}  // namespace

int RunProgram(const Options& options, const PlatformFactory& makePlatform) {
  // Past a file size limit a write then fails with EFBIG, which the save
  // reports, instead of the signal ending the game.
  std::signal(SIGXFSZ, SIG_IGN);
  const eng::Paths paths = eng::Paths::Resolve(eng::Paths::ProcessEnvironment(), options.dataDir, options.shareDir);
  if (std::string error; !paths.EnsureExists(&error)) {
    std::cerr << "marigold: " << error << '\n';
    return 1;
  }
  if (options.seed) eng::Random::Seed(*options.seed);
  if (!KnownEdition(options)) return 2;
  if (options.level) {
    const int shipped = game::CardBoard::ShippedLevelCount(paths.ShareFolder());
    if (*options.level > shipped && !game::CardBoard::IsShippedTestLevel(paths.ShareFolder(), *options.level)) {
      std::cerr << "marigold: there is no level " << *options.level << "; the levels are 1 to " << shipped << " (in "
                << (paths.ShareFolder() / "Levels").string() << ")\n";
      return 2;
    }
  }

  // The services outlive the engine's objects, which reach them.
  std::unique_ptr<game::Services> services;
  eng::Engine engine;
  engine.prefs().Load(paths.SettingsFile());
  // A headless run lays out for its picture size even without a renderer.
  if (options.headless) engine.SetScreenSize({static_cast<float>(options.width), static_cast<float>(options.height)});
  std::unique_ptr<Platform> platform = makePlatform ? makePlatform(engine, options, paths) : nullptr;
  if (!platform) platform = std::make_unique<HeadlessPlatform>();
  services = ComposeGame(engine, options, paths, *platform);
#ifndef NDEBUG
  services->root.debugBuild = true;
#endif
  // --level opens the level scene unless another scene is asked for.
  const std::string scene = !options.scene.empty() ? options.scene : options.level ? "level" : game::kStartScene;
  if (!engine.scenes().Has(scene)) {
    std::cerr << "marigold: unknown scene '" << scene << "'; the scenes are:";
    for (const std::string& name : engine.scenes().RegisteredNames()) std::cerr << ' ' << name;
    std::cerr << '\n';
    return 2;
  }
  engine.scenes().LoadScene(scene);

  int code = 0;
  if (!options.script.empty()) {
    eng::ScriptRunner runner(engine);
    game::ConnectScriptRunner(runner);
    if (const eng::FontMetrics* fonts = platform->fonts()) game::RegisterTextFitProbe(runner, *fonts);
    runner.input().frameTime = HeadlessPlatform::kFrameTime;
    runner.input().frameStepper = [&](double seconds) { platform->StepFrame(engine, seconds); };
    runner.screenshotHook = platform->screenshots();
    eng::ScriptResult result = runner.RunFile(options.script, std::cout);
    std::cout.flush();
    code = result.ok() ? 0 : 1;
    if (!options.screenshot.empty() && !TakeScreenshot(*platform, options.screenshot)) code = 1;
  } else if (!options.screenshot.empty()) {
    if (options.after)
      RunFor(*platform, engine, *options.after);
    else if (scene == game::kLevelSceneName) {
      // Dealt, then a moment for the first waste card to land.
      RunFor(*platform, engine, kDealWaitSeconds, game::LevelTableDealt);
      RunFor(*platform, engine, kScreenshotSettleSeconds);
    } else
      RunFor(*platform, engine, kScreenshotSettleSeconds);
    if (!TakeScreenshot(*platform, options.screenshot)) code = 1;
  } else {
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    platform->Run(engine, [] { return gStopRequested != 0; });
  }
  engine.Quit();
  engine.prefs().Save();
  return code;
}

}  // namespace app
