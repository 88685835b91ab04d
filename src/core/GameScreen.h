#pragma once
// The window as the root sees it: the display's resolution, the window's
// current size and its full-screen flag. The window backend implements it;
// VirtualScreen stands in without a window and remembers what was asked.

#include "engine/base/Math.h"

namespace game {

class GameScreen {
 public:
  virtual ~GameScreen() = default;
  // The display's own resolution in pixels.
  virtual eng::Vec2 DisplayResolution() const = 0;
  // The window's (or full screen's) size in pixels.
  virtual eng::Vec2 CurrentResolution() const = 0;
  virtual bool FullScreen() const = 0;
  virtual void SetFullScreen(bool fullScreen) = 0;
  virtual void SetResolution(int width, int height, bool fullScreen) = 0;
};

class VirtualScreen final : public GameScreen {
 public:
  explicit VirtualScreen(eng::Vec2 display = {1366, 768}) : display_(display), current_(display) {}

  eng::Vec2 DisplayResolution() const override { return display_; }
  eng::Vec2 CurrentResolution() const override { return current_; }
  bool FullScreen() const override { return fullScreen_; }
  void SetFullScreen(bool fullScreen) override { fullScreen_ = fullScreen; }
  void SetResolution(int width, int height, bool fullScreen) override;

  void SetDisplayResolution(eng::Vec2 display) { display_ = display; }
  // How many times SetResolution was called.
  int resolutionChanges() const { return changes_; }

 private:
  eng::Vec2 display_;
  eng::Vec2 current_;
  bool fullScreen_ = true;
  int changes_ = 0;
};

}  // namespace game
