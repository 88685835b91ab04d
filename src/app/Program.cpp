/*
 * Turns parsed options into one run and an exit code. RunProgram resolves the folders and fills
 * the root's services before it creates the engine, then registers scenes and prefabs so that the
 * requested scene can be found and loaded. From there it takes one of three paths: a script, a
 * short settle followed by a screenshot, or the platform's interactive loop. All three end in the
 * same quit and preference save, which the early error returns skip.
 */
#include "app/Program.h"

#include <csignal>
#include <iostream>
#include <memory>
#include <string>

#include "app/HeadlessPlatform.h"
#include "core/GameConfig.h"
#include "core/MainBase.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/Paths.h"
#include "engine/data/Prefs.h"
#include "engine/script/ScriptRunner.h"
#include "engine/util/Random.h"
#include "table/CardBoard.h"
#include "scenes/LevelScene.h"
#include "scenes/LevelScene.h"
#include "scenes/Prefabs.h"
#include "scenes/Scenes.h"
#include "scenes/ScriptHooks.h"

namespace app {
namespace {

// How long the start scene runs before a --screenshot without a script.
constexpr double kScreenshotSettleSeconds = 1.0;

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

// Hands the root what the command line chose: folders, edition, cheats, level.
bool SetUpRoot(const Options& options, const eng::Paths& paths) {
  game::MainBase::Services& services = game::MainBase::StartServices();
  services.saveFolder = paths.SaveFolder();
  services.shareFolder = paths.ShareFolder();
#ifndef NDEBUG
  services.debugBuild = true;
#endif
  // Without --edition the Publisher already in the services stays. An unknown name ends the run
  // with exit code 2 before an engine exists.
  if (!options.edition.empty()) {
    const auto edition = game::PublisherFromName(options.edition);
    if (!edition) {
      std::cerr << "marigold: unknown edition '" << options.edition << "'; the editions are: "
                << game::PublisherNames() << '\n';
      return false;
    }
    services.config.Publisher = *edition;
  }
  if (options.cheats) services.config.CheatMode = true;
  if (options.level) services.startLevel = *options.level;
  return true;
}

}  // namespace

int RunProgram(const Options& options, const PlatformFactory& makePlatform) {
  const eng::Paths paths = eng::Paths::Resolve(eng::Paths::ProcessEnvironment(), options.dataDir, options.shareDir);
  if (std::string error; !paths.EnsureExists(&error)) {
    std::cerr << "marigold: " << error << '\n';
    return 1;
  }
  // Seeded before the scene loads, so that draws from eng::Random made during loading already
  // follow the seed.
  if (options.seed) eng::Random::Seed(*options.seed);
  if (!SetUpRoot(options, paths)) return 2;

  eng::Engine engine;
  engine.prefs().Load(paths.SettingsFile());
  game::RegisterScenes(engine.scenes());
  game::RegisterPrefabs(engine.prefabs());
  std::unique_ptr<Platform> platform = makePlatform ? makePlatform(engine, options, paths) : nullptr;
  // Covers both an empty factory and a factory that returned null, so platform can be dereferenced
  // freely below.
  if (!platform) platform = std::make_unique<HeadlessPlatform>();

  game::CardBoard::SetFolders(paths.SaveFolder(), paths.ShareFolder());
  if (options.level) game::SetLevelSceneLevel(*options.level);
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
    runner.input().frameTime = HeadlessPlatform::kFrameTime;
    // Script frames go through the platform, so they get its input and drawing. The lambda borrows
    // engine and platform, which both outlive the runner.
    runner.input().frameStepper = [&](double seconds) { platform->StepFrame(engine, seconds); };
    runner.screenshotHook = platform->screenshots();
    eng::ScriptResult result = runner.RunFile(options.script, std::cout);
    std::cout.flush();
    code = result.ok() ? 0 : 1;
    // The picture is attempted even after a failed script; it can turn the code into 1 but never
    // back into 0.
    if (!options.screenshot.empty() && !TakeScreenshot(*platform, options.screenshot)) code = 1;
  } else if (!options.screenshot.empty()) {
    const auto frames = eng::InputDriver::FramesFor(kScreenshotSettleSeconds, HeadlessPlatform::kFrameTime);
    // A quit request cuts the settling short, and the screenshot is still attempted afterwards.
    for (int64_t i = 0; i < frames && !engine.quitRequested(); ++i) platform->StepFrame(engine, HeadlessPlatform::kFrameTime);
    if (!TakeScreenshot(*platform, options.screenshot)) code = 1;
  } else {
    // With these handlers an interrupt ends the loop through the flag and still reaches the quit
    // and the preference save below.
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    platform->Run(engine, [] { return gStopRequested != 0; });
  }
  engine.Quit();
  engine.prefs().Save();
  return code;
}

}  // namespace app
