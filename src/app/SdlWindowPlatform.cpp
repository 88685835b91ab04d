/*
 * Builds the SDL platform from the command line and the saved preferences. MakeSdlPlatform fills
 * the options, constructs the object and then asks ok(), because the constructor reports a failed
 * start through a flag. A null result makes RunProgram use HeadlessPlatform instead. The
 * preferences must be loaded first, since the saved screen mode is read from them.
 */
#include "app/SdlWindowPlatform.h"

#include "app/SdlGameScreen.h"
#include "core/MainBase.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/data/Paths.h"
#include "engine/data/Prefs.h"
#include "engine/net/Links.h"

namespace app {

SdlWindowPlatform::SdlWindowPlatform(eng::Engine& engine, const eng::sdl::PlatformOptions& options) : engine_(engine) {
  ok_ = sdl_.Init(engine, options);
  if (!ok_) return;
  sdl_.SetWebClient(&web_);
}

std::string SdlWindowPlatform::SpriteOf(const std::string& path, eng::Vec2) {
  return sdl_.atlases().AddPictureFile(path);
}

std::function<bool(const std::string&)> SdlWindowPlatform::screenshots() {
  // The returned function keeps a pointer to this platform, so it must not be called after the
  // platform is gone.
  return [this](const std::string& file) { return sdl_.SaveScreenshot(engine_, file); };
}

std::shared_ptr<game::GameScreen> SdlWindowPlatform::screen() {
  if (sdl_.headless()) return nullptr;
  return std::make_shared<SdlGameScreen>(sdl_);
}

std::unique_ptr<Platform> MakeSdlPlatform(eng::Engine& engine, const Options& options, const eng::Paths& paths) {
  eng::sdl::PlatformOptions po;
  // The window opens in the mode the root will keep: the command line's,
  // else the one the last run ended in (full screen on a first start).
  const bool fullScreen =
      options.fullscreen || (!options.windowed && engine.prefs().GetInt(game::MainBase::kFullScreenKey, 1) != 0);
  // Headless wins over both window flags, and options.fullscreen wins when options.windowed is set
  // too.
  po.mode = options.headless ? eng::sdl::PlatformOptions::Mode::Headless
            : fullScreen     ? eng::sdl::PlatformOptions::Mode::Fullscreen
                             : eng::sdl::PlatformOptions::Mode::Windowed;
  po.displayShare = game::MainBase::kWindowedShare;
  po.shareFolder = paths.ShareFolder();
  po.audio = !options.headless;
  if (options.headless) {
    po.width = options.width;
    po.height = options.height;
  }
  auto platform = std::make_unique<SdlWindowPlatform>(engine, po);
  if (!platform->ok()) {
    eng::Log::Error("The window could not be opened; running without a display");
    return nullptr;
  }
  return platform;
}

}  // namespace app
