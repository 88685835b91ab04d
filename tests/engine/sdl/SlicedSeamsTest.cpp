#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "SdlTestSupport.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace eng::sdl {
namespace {

constexpr Uint32 kBackground = 0x204060;

struct SlicedCase {
  int width, height;    // the view in pixels
  Vec2 position, size;  // the sliced picture on the canvas, from the lower-left corner
};

// A nine-sliced white picture drawn at a scale where its slice edges fall
// between pixels: every pixel inside its outline is white, none shows the
// background through a gap between two slices.
class SlicedSeams : public ::testing::TestWithParam<SlicedCase> {
 protected:
  sdltest::TempFolder dir_;
};

TEST_P(SlicedSeams, SlicesMeetWithoutGaps) {
  const SlicedCase& c = GetParam();
  sdltest::WriteTestAtlas(dir_.path() / "share" / "atlases");
  const std::string file = (dir_.path() / "shot.png").string();
  {
    Engine engine;
    SdlPlatform platform;
    PlatformOptions options;
    options.mode = PlatformOptions::Mode::Headless;
    options.shareFolder = dir_.path() / "share";
    options.width = c.width;
    options.height = c.height;
    ASSERT_TRUE(platform.Init(engine, options));
    engine.scenes().Register("sliced", [&c](Scene& scene) {
      GameObject* camera = scene.CreateObject("Main Camera");
      camera->SetTag("MainCamera");
      camera->AddComponent<Camera>()->backgroundColor = Color::Hex(kBackground);
      GameObject* hud = scene.CreateObject("HUD");
      hud->AddComponent<Canvas>();
      GameObject* panel = scene.CreateObject("panel", &hud->transform());
      RectTransform::Of(*panel).SetFixed({0, 0}, c.position, c.size);
      panel->AddComponent<Image>()->SetSprite("white");
      panel->GetComponent<Image>()->SetType(Image::Type::Sliced);
    });
    engine.scenes().LoadScene("sliced");
    platform.StepFrame(engine, SdlPlatform::kFrameTime);
    ASSERT_TRUE(platform.SaveScreenshot(engine, file));
  }
  sdltest::Picture shot(file);
  ASSERT_TRUE(shot.ok());
  // The outline in pixels (y down), one pixel in from each edge.
  const float k = static_cast<float>(c.height) / Engine::kReferenceHeight;
  const int x0 = static_cast<int>(std::ceil(c.position.x * k)) + 1;
  const int x1 = static_cast<int>(std::floor((c.position.x + c.size.x) * k)) - 1;
  const int y0 = c.height - static_cast<int>(std::floor((c.position.y + c.size.y) * k)) + 1;
  const int y1 = c.height - static_cast<int>(std::ceil(c.position.y * k)) - 1;
  int gaps = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (shot.Rgb(x, y) != 0xffffff) ++gaps;
  EXPECT_EQ(gaps, 0) << c.width << "x" << c.height;
}

INSTANTIATE_TEST_SUITE_P(Scales, SlicedSeams,
                         ::testing::Values(SlicedCase{1366, 768, {100.5f, 200.25f}, {301, 93}},
                                           SlicedCase{1920, 1080, {100, 200}, {301, 93}},
                                           SlicedCase{1920, 1080, {33.3f, 17.7f}, {147.1f, 61.9f}},
                                           SlicedCase{2560, 1080, {100, 200}, {301, 93}},
                                           SlicedCase{2560, 1080, {713.7f, 401.1f}, {88.9f, 40.3f}}));

}  // namespace
}  // namespace eng::sdl
