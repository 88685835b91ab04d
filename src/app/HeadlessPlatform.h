#pragma once
// No window: frames advance the virtual clock by a fixed frame time. Scripts
// step it as fast as the machine allows; the interactive loop keeps to the
// wall clock so an idle run does not spin a core.

#include "app/PathPictures.h"
#include "app/Platform.h"

namespace app {

class HeadlessPlatform : public Platform {
 public:
  static constexpr double kFrameTime = 1.0 / 60.0;

  std::string_view name() const override { return "headless"; }
  void StepFrame(eng::Engine& engine, double seconds) override;
  void Run(eng::Engine& engine, const std::function<bool()>& stop) override;
  game::PictureFiles& pictures() override { return pictures_; }

 private:
  PathPictures pictures_;
};

}  // namespace app
