#include "app/SdlWindowPlatform.h"

#include "engine/core/Log.h"
#include "engine/data/Paths.h"
#include "engine/net/Links.h"

namespace app {

SdlWindowPlatform::SdlWindowPlatform(eng::Engine& engine, const eng::sdl::PlatformOptions& options)
    : engine_(engine) {
  ok_ = sdl_.Init(engine, options);
  if (ok_) sdl_.SetWebClient(&web_);
}

std::function<bool(const std::string&)> SdlWindowPlatform::screenshots() {
  return [this](const std::string& file) { return sdl_.SaveScreenshot(engine_, file); };
}

std::unique_ptr<Platform> MakeSdlPlatform(eng::Engine& engine, const Options& options, const eng::Paths& paths) {
  eng::sdl::PlatformOptions po;
  po.mode = options.headless     ? eng::sdl::PlatformOptions::Mode::Headless
            : options.fullscreen ? eng::sdl::PlatformOptions::Mode::Fullscreen
                                 : eng::sdl::PlatformOptions::Mode::Windowed;
  po.shareFolder = paths.ShareFolder();
  po.audio = !options.headless;
  auto platform = std::make_unique<SdlWindowPlatform>(engine, po);
  if (!platform->ok()) {
    eng::Log::Error("The window could not be opened; running without a display");
    return nullptr;
  }
  return platform;
}

}  // namespace app
