/*
 * Starts the platform in windowed or headless mode and checks the size, full-screen state and
 * engine view that result. Tests go through the fixture's Open first, since the platform is
 * queried only after a successful Init, and then change the window through platform_ and read both
 * objects back.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/sdl/SdlPlatform.h"

namespace eng::sdl {
namespace {

// A real window on SDL's dummy video driver (its display is 1024 x 768).
class SdlWindow : public ::testing::Test {
 protected:
  void Open(PlatformOptions::Mode mode, float share) {
    PlatformOptions options;
    options.mode = mode;
    options.displayShare = share;
    options.audio = false;
    options.renderer = PlatformOptions::RendererChoice::Software;
    ASSERT_TRUE(platform_.Init(engine_, options));
  }
  // Declared before platform_, so it is destroyed after the platform that was initialised with it.
  Engine engine_;
  SdlPlatform platform_;
};

TEST_F(SdlWindow, AWindowedStartOpensAtTheShareOfTheDisplay) {
  Open(PlatformOptions::Mode::Windowed, 0.8f);
  const Vec2 display = platform_.DisplaySize();
  ASSERT_GT(display.x, 0);
  // Each side is cut to whole pixels: 1024 x 768 at 0.8 gives 819 x 614.
  EXPECT_EQ(platform_.WindowSize(), (Vec2{static_cast<float>(static_cast<int>(display.x * 0.8f)),
                                          static_cast<float>(static_cast<int>(display.y * 0.8f))}));
  EXPECT_FALSE(platform_.FullScreen());
}

TEST_F(SdlWindow, SizeAndFullScreenChangesReachTheWindowAndTheView) {
  // A share of 0 leaves the size at 1366 x 768, though the display is smaller.
  Open(PlatformOptions::Mode::Windowed, 0);
  EXPECT_EQ(platform_.WindowSize(), (Vec2{1366, 768}));
  platform_.SetWindowSize(800, 600);
  EXPECT_EQ(platform_.WindowSize(), (Vec2{800, 600}));
  EXPECT_EQ(engine_.screenSize(), (Vec2{800, 600})) << "the view follows the window";
  platform_.SetFullScreen(true);
  EXPECT_TRUE(platform_.FullScreen());
  platform_.SetWindowSize(640, 480);
  EXPECT_TRUE(platform_.FullScreen()) << "a full screen keeps its size";
  platform_.SetFullScreen(false);
  EXPECT_FALSE(platform_.FullScreen());
}

TEST_F(SdlWindow, AHeadlessPictureIsNeverFullScreen) {
  Open(PlatformOptions::Mode::Headless, 0.8f);
  EXPECT_EQ(platform_.WindowSize(), (Vec2{1366, 768})) << "the share is for windows only";
  platform_.SetFullScreen(true);
  EXPECT_FALSE(platform_.FullScreen());
}

}  // namespace
}  // namespace eng::sdl
