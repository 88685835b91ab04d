#pragma once
// The program's platform on the SDL backends: a window (or, headless, an
// off-screen software renderer for screenshots), input, sound, links and web
// requests.

#include <memory>

#include "app/Options.h"
#include "app/Platform.h"
#include "engine/sdl/CurlWebClient.h"
#include "engine/sdl/SdlPlatform.h"
#include "ui/PictureFiles.h"

namespace eng {
class Paths;
}

namespace app {

class SdlWindowPlatform : public Platform, public game::PictureFiles {
 public:
  SdlWindowPlatform(eng::Engine& engine, const eng::sdl::PlatformOptions& options);
  bool ok() const { return ok_; }

  std::string_view name() const override { return sdl_.headless() ? "headless" : "window"; }
  void StepFrame(eng::Engine& engine, double seconds) override { sdl_.StepFrame(engine, seconds); }
  void Run(eng::Engine& engine, const std::function<bool()>& stop) override { sdl_.RunLoop(engine, stop); }
  std::function<bool(const std::string&)> screenshots() override;
  const eng::FontMetrics* fonts() override { return &sdl_.fonts(); }
  std::unique_ptr<eng::LinkOpener> MakeLinkOpener() override { return eng::sdl::SdlPlatform::MakeLinkOpener(); }
  // The window; headless: none (the root sizes a virtual screen).
  std::shared_ptr<game::GameScreen> screen() override;
  game::PictureFiles& pictures() override { return *this; }
  // The publisher's splash pictures become sprites the renderer draws.
  std::string SpriteOf(const std::string& path, eng::Vec2 size) override;

 private:
  eng::Engine& engine_;
  eng::sdl::SdlPlatform sdl_;
  eng::sdl::CurlWebClient web_;
  bool ok_ = false;
};

// The SDL platform for the command line, or null (logged) when it cannot
// start, in which case the program runs on the virtual clock without drawing.
std::unique_ptr<Platform> MakeSdlPlatform(eng::Engine& engine, const Options& options, const eng::Paths& paths);

}  // namespace app
