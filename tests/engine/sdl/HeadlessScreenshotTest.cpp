#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <string>

#include "SdlTestSupport.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace eng::sdl {
namespace {

constexpr Uint32 kBackground = 0x204060;

GameObject* Sprite(Scene& scene, const char* name, std::string sprite, Vec3 position, Vec3 euler, Color color,
                   Vec2 size = {}) {
  GameObject* o = scene.CreateObject(name);
  o->transform().SetLocalPosition(position);
  o->transform().SetLocalEulerAngles(euler);
  auto* r = o->AddComponent<SpriteRenderer>();
  r->SetSprite(std::move(sprite));
  r->SetColor(color);
  r->SetSize(size);
  return o;
}

// One of each kind of thing the renderer draws, at places the test looks at.
void BuildShotScene(Scene& scene) {
  GameObject* camera = scene.CreateObject("Main Camera");
  camera->SetTag("MainCamera");
  camera->transform().SetLocalPosition({0, 0, -10});
  camera->AddComponent<Camera>()->backgroundColor = Color::Hex(kBackground);

  Sprite(scene, "check", "check", {-400, 200, 0}, {}, Color::White());
  Sprite(scene, "halvesTurned", "halves", {-400, 100, 0}, {0, 0, 90}, Color::White());
  Sprite(scene, "halvesTilted", "halves", {-300, 100, 0}, {0, 0, -30}, Color::White());
  Sprite(scene, "checkMirrored", "check", {-300, 200, 0}, {}, Color::White())->GetComponent<SpriteRenderer>()->flipX =
      true;
  Sprite(scene, "checkTinted", "check", {-200, 200, 0}, {0, 0, 180}, Color::Hex(0x00ff00));
  Sprite(scene, "turned", "", {0, 0, 0}, {0, 0, 30}, Color::Hex(0xff0000), {100, 100});
  Sprite(scene, "flipped", "", {300, 0, 0}, {0, 180, 0}, Color::Hex(0x00ff00), {100, 100});
  Sprite(scene, "halfFlipped", "", {-300, 0, 0}, {0, 60, 0}, Color::Hex(0xffff00), {100, 100});
  Sprite(scene, "behind", "", {300, 200, 0}, {}, Color::Hex(0x0000ff), {100, 100});
  Sprite(scene, "front", "white", {296, 196, -1}, {}, Color::White());
  Sprite(scene, "veil", "", {500, -200, 0}, {0, 0, 45}, Color(1, 1, 1, 0.5f), {40, 40});

  // Particles that stay where they are born, so every run draws them alike.
  GameObject* sparks = scene.CreateObject("sparks");
  sparks->transform().SetLocalPosition({500, 200, 0});
  auto* emitter = sparks->AddComponent<ParticleEmitter>();
  emitter->sprite = "white";
  emitter->startSpeed = 0;
  emitter->startSize = 12;
  emitter->startLifetime = 100;
  emitter->startColor = Color::Hex(0x00ff00);
  emitter->rateOverTime = 0;
  emitter->bursts = {{0, 3}};

  GameObject* hud = scene.CreateObject("HUD");
  hud->AddComponent<Canvas>();
  GameObject* bar = scene.CreateObject("bar", &hud->transform());
  RectTransform::Of(*bar).SetFixed({0, 0}, {100, 100}, {200, 40});
  auto* fill = bar->AddComponent<Image>();
  fill->SetType(Image::Type::Filled);
  fill->SetFillMethod(Image::FillMethod::Horizontal);
  fill->SetFillOrigin(Image::Left);
  fill->SetFillAmount(0.5f);

  GameObject* mask = scene.CreateObject("mask", &hud->transform());
  RectTransform::Of(*mask).SetFixed({0, 0}, {600, 100}, {50, 50});
  mask->AddComponent<RectMask2D>();
  GameObject* big = scene.CreateObject("big", &mask->transform());
  RectTransform::Of(*big).SetFixed({0, 0}, {0, 0}, {200, 200});
  big->AddComponent<Image>()->SetColor(Color::Hex(0xff00ff));

  GameObject* label = scene.CreateObject("label", &hud->transform());
  RectTransform::Of(*label).SetFixed({0, 1}, {20, -20}, {400, 60});
  auto* text = label->AddComponent<Text>();
  text->SetText("Hg <b>bold</b> \xE2\x99\xA0\xE2\x99\xA5");
  text->SetFontSize(40);
}

// Renders the scene headless after a few frames and saves it.
bool Shoot(const std::filesystem::path& share, const std::string& file, uint64_t* framesDrawn = nullptr) {
  Engine engine;
  SdlPlatform platform;
  PlatformOptions options;
  options.mode = PlatformOptions::Mode::Headless;
  options.shareFolder = share;
  if (!platform.Init(engine, options)) return false;
  engine.scenes().Register("shot", BuildShotScene);
  engine.scenes().LoadScene("shot");
  for (int i = 0; i < 5; ++i) platform.StepFrame(engine, SdlPlatform::kFrameTime);
  const bool ok = platform.SaveScreenshot(engine, file);
  if (framesDrawn) *framesDrawn = platform.framesDrawn();
  return ok;
}

class HeadlessScreenshot : public ::testing::Test {
 protected:
  void SetUp() override { sdltest::WriteTestAtlas(dir_.path() / "share" / "atlases"); }
  std::filesystem::path Share() const { return dir_.path() / "share"; }
  sdltest::TempFolder dir_;
};

TEST_F(HeadlessScreenshot, DrawsEachKindOfItemWhereItBelongs) {
  const std::string file = (dir_.path() / "shots" / "nested" / "a.png").string();
  uint64_t drawn = 99;
  ASSERT_TRUE(Shoot(Share(), file, &drawn));
  EXPECT_EQ(drawn, 0u) << "headless frames draw only for screenshots";
  sdltest::Picture shot(file);
  ASSERT_TRUE(shot.ok());
  ASSERT_EQ(shot.width(), 1366);
  ASSERT_EQ(shot.height(), 768);

  EXPECT_EQ(shot.Rgb(5, 5), kBackground);
  // The checker sprite at its atlas size: 2 x 2 squares, red top-left.
  EXPECT_EQ(shot.Rgb(279, 180), 0xff0000u);
  EXPECT_EQ(shot.Rgb(281, 180), 0x0000ffu);
  EXPECT_EQ(shot.Rgb(281, 182), 0xff0000u);
  EXPECT_EQ(shot.Rgb(278, 180), kBackground);
  // Turned a quarter to the left: the red left half is now at the bottom.
  EXPECT_EQ(shot.Rgb(283, 284 - 4), 0x0000ffu);
  EXPECT_EQ(shot.Rgb(283, 284 + 4), 0xff0000u);
  EXPECT_EQ(shot.Rgb(283, 284 - 11), kBackground);
  // Turned 30 degrees to the right: red on the upper left, blue on the lower right.
  EXPECT_EQ(shot.Rgb(383 - 3, 284 - 3), 0xff0000u);
  EXPECT_EQ(shot.Rgb(383 + 3, 284 + 3), 0x0000ffu);
  EXPECT_EQ(shot.Rgb(383 + 8, 284 - 8), kBackground);
  // Mirrored through its texture coordinates, not culled.
  EXPECT_EQ(shot.Rgb(379, 180), 0x0000ffu);
  EXPECT_EQ(shot.Rgb(386, 180), 0xff0000u);
  // Upside down and tinted green: red squares turn black, blue ones stay black too.
  EXPECT_EQ(shot.Rgb(479, 180), 0x000000u);
  EXPECT_EQ(shot.Rgb(483, 184), 0x000000u);
  // A tinted plain quad turned 30 degrees about z.
  EXPECT_EQ(shot.Rgb(683, 384), 0xff0000u);
  EXPECT_EQ(shot.Rgb(683 + 17, 384 - 63), 0xff0000u);    // past the unturned edge, inside the turned one
  EXPECT_EQ(shot.Rgb(683 + 46, 384 - 46), kBackground);  // the unturned corner
  // Flipped about y: turned away, not drawn.
  EXPECT_EQ(shot.Rgb(983, 384), kBackground);
  // Turned 60 degrees about y: half as wide.
  EXPECT_EQ(shot.Rgb(383 + 20, 384), 0xffff00u);
  EXPECT_EQ(shot.Rgb(383 + 30, 384), kBackground);
  // The smaller z in front.
  EXPECT_EQ(shot.Rgb(983, 184), 0xffffffu);
  EXPECT_EQ(shot.Rgb(983 + 20, 184 + 20), 0x0000ffu);
  // The particles: a 12 x 12 spot of the white sprite, tinted green.
  EXPECT_EQ(shot.Rgb(1183, 184), 0x00ff00u);
  EXPECT_EQ(shot.Rgb(1183 + 8, 184), kBackground);
  // Half-transparent white over the background, turned so it is drawn as triangles.
  const Uint32 veil = shot.Rgb(1183, 584);
  EXPECT_NEAR(static_cast<int>(veil >> 16), (0x20 + 0xff) / 2, 2);
  EXPECT_NEAR(static_cast<int>((veil >> 8) & 0xff), (0x40 + 0xff) / 2, 2);
  EXPECT_NEAR(static_cast<int>(veil & 0xff), (0x60 + 0xff) / 2, 2);
  // UI: a horizontal fill at half, and an image clipped by its mask.
  EXPECT_EQ(shot.Rgb(150, 648), 0xffffffu);
  EXPECT_EQ(shot.Rgb(250, 648), kBackground);
  EXPECT_EQ(shot.Rgb(625, 643), 0xff00ffu);
  EXPECT_EQ(shot.Rgb(700, 643), kBackground);
  EXPECT_EQ(shot.Rgb(625, 600), kBackground);
  // The label: white glyphs somewhere in its rectangle, suits included.
  int lit = 0, litSuits = 0;
  for (int y = 20; y < 80; ++y)
    for (int x = 20; x < 420; ++x)
      if (shot.Rgb(x, y) == 0xffffffu) {
        ++lit;
        if (x > 200) ++litSuits;
      }
  EXPECT_GT(lit, 200);
  EXPECT_GT(litSuits, 40);
}

TEST_F(HeadlessScreenshot, IsTheSameFromRunToRun) {
  const auto a = dir_.path() / "a.png", b = dir_.path() / "b.png";
  ASSERT_TRUE(Shoot(Share(), a.string()));
  ASSERT_TRUE(Shoot(Share(), b.string()));
  const std::string first = sdltest::ReadBytes(a), second = sdltest::ReadBytes(b);
  ASSERT_FALSE(first.empty());
  EXPECT_TRUE(first == second);

  sdltest::Picture shot(a.string());
  std::set<Uint32> colours;
  for (int y = 0; y < shot.height(); y += 4)
    for (int x = 0; x < shot.width(); x += 4) colours.insert(shot.Rgb(x, y));
  EXPECT_GT(colours.size(), 5u);
}

TEST_F(HeadlessScreenshot, AShotThatCannotBeWrittenWholeIsAFailureAndLeavesNoFile) {
  const auto whole = dir_.path() / "whole.png", cut = dir_.path() / "cut.png";
  ASSERT_TRUE(Shoot(Share(), whole.string()));
  const auto size = static_cast<rlim_t>(std::filesystem::file_size(whole));

  // A child whose files may not grow to the picture's size: the disk is "full"
  // a few bytes before the end, where buffered writes only fail on closing.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit cap{size - 10, size - 10};
    if (::setrlimit(RLIMIT_FSIZE, &cap) != 0) ::_exit(10);
    if (Shoot(Share(), cut.string())) ::_exit(11);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "11: the shot was reported as saved";
  EXPECT_FALSE(std::filesystem::exists(cut));
}

}  // namespace
}  // namespace eng::sdl
