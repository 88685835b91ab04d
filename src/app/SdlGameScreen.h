#pragma once
// The SDL window as the root's screen: the root's full-screen switch and
// resolution changes reach the real window. Keep the platform alive while
// the root may still change the screen.

#include "core/GameScreen.h"
#include "engine/sdl/SdlPlatform.h"

namespace app {

class SdlGameScreen final : public game::GameScreen {
 public:
  explicit SdlGameScreen(eng::sdl::SdlPlatform& sdl) : sdl_(sdl) {}

  eng::Vec2 DisplayResolution() const override { return sdl_.DisplaySize(); }
  eng::Vec2 CurrentResolution() const override { return sdl_.WindowSize(); }
  bool FullScreen() const override { return sdl_.FullScreen(); }
  void SetFullScreen(bool fullScreen) override { sdl_.SetFullScreen(fullScreen); }
  void SetResolution(int width, int height, bool fullScreen) override {
    sdl_.SetFullScreen(fullScreen);
    if (!fullScreen) sdl_.SetWindowSize(width, height);
  }

 private:
  eng::sdl::SdlPlatform& sdl_;
};

}  // namespace app
