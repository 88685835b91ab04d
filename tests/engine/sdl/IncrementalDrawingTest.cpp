/*
 * Checks that redrawing only what changed gives the same pixels as repainting everything. Scripted
 * play drives the level scene frame by frame through Step, which draws each frame and compares a
 * sample of them with a full repaint. A second test compares the renderer's faster drawing paths,
 * switched on together, with the plain ones at three moments. The last test builds a small scene
 * of its own and measures how much a still screen and a blinking caret redraw.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "app/ComposeGame.h"
#include "app/HeadlessPlatform.h"
#include "app/Options.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/data/Paths.h"
#include "engine/data/Prefs.h"
#include "engine/script/ScriptRunner.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/util/Random.h"
#include "scenes/LevelScene.h"
#include "scenes/Prefabs.h"
#include "scenes/Scenes.h"
#include "scenes/ScriptHooks.h"
#include "table/Card.h"
#include "table/CardBoard.h"

namespace eng::sdl {
namespace {

struct ViewSize {
  int width, height;
};

// The game's level scene played on the software renderer, drawn every frame
// the way the window draws it (only what changed); at every few frames the
// output is read back and compared with a full repaint of the same frame.
class IncrementalDrawing : public ::testing::TestWithParam<ViewSize> {
 protected:
  // The settings path is set before the game is composed, so that preferences live in the
  // temporary folder. Incremental drawing is asserted because without it Step would find no partly
  // drawn frames to compare.
  void SetUp() override {
    paths_ = Paths::Resolve(Paths::ProcessEnvironment(), dir_.path().string(), MARIGOLD_TEST_SHARE);
    ASSERT_TRUE(paths_.EnsureExists(nullptr));
    engine_.prefs().SetPath(paths_.SettingsFile());
    app::Options game;
    game.level = 2;
    services_ = app::ComposeGame(engine_, game, paths_, gamePlatform_);
    PlatformOptions options;
    options.mode = PlatformOptions::Mode::Headless;
    options.shareFolder = paths_.ShareFolder();
    options.width = GetParam().width;
    options.height = GetParam().height;
    ASSERT_TRUE(platform_.Init(engine_, options));
    ASSERT_TRUE(platform_.sceneRenderer().incremental());
    game::ConnectScriptRunner(runner_);
    // Waits and clicks of the script advance the game through Step, so the frames they run are
    // drawn and sampled too.
    runner_.input().frameStepper = [this](double seconds) { Step(seconds); };
    // A fixed seed, set before a test loads the scene, makes the random choices repeat from run to
    // run.
    Random::Seed(7);
  }

  // Reads just the letterboxed view, without the bars. Rows are packed with no padding (1366
  // pixels give a pitch of 5464 bytes), so two results can be compared index by index.
  std::vector<Uint32> Pixels() {
    const PixelRect& v = platform_.letterbox().view();
    std::vector<Uint32> out(static_cast<size_t>(v.width) * static_cast<size_t>(v.height));
    const SDL_Rect area{v.x, v.y, v.width, v.height};
    SDL_RenderReadPixels(platform_.sceneRenderer().renderer(), &area, SDL_PIXELFORMAT_ARGB8888, out.data(),
                         v.width * 4);
    return out;
  }
  void Step(double seconds) {
    platform_.StepFrame(engine_, seconds);
    SceneRenderer& scene = platform_.sceneRenderer();
    scene.Draw(engine_, platform_.letterbox());
    // The increment comes first in the condition, so every frame is counted even when the rest is
    // skipped. Of each fifth frame, those that drew nothing or drew everything are passed over,
    // since they say nothing about partial drawing.
    if (++frame_ % 5 != 0 || scene.lastRegions().empty() || scene.lastFull()) return;
    ++compared_;
    // Must be read before the repaint below, which draws over the same output. The engine is not
    // stepped in between, so both pictures show the same moment.
    const std::vector<Uint32> incremental = Pixels();
    scene.Invalidate();
    scene.Draw(engine_, platform_.letterbox());
    const std::vector<Uint32> full = Pixels();
    size_t differing = 0;
    // Each comparison adds 0 or 1. The match must be exact, and counting first gives one failure
    // per frame instead of one per pixel.
    for (size_t i = 0; i < full.size(); ++i) differing += incremental[i] != full[i];
    EXPECT_EQ(differing, 0u) << "frame " << frame_;
  }

  // Members are destroyed in reverse order, so the order here matters: the runner, the platform
  // and the services go before the engine they were set up with, and the temporary folder goes
  // last.
  sdltest::TempFolder dir_;
  Paths paths_;
  Engine engine_;
  app::HeadlessPlatform gamePlatform_;
  std::unique_ptr<game::Services> services_;
  SdlPlatform platform_;
  ScriptRunner runner_{engine_};
  int frame_ = 0, compared_ = 0;
};

TEST_P(IncrementalDrawing, EveryFrameIsThePictureOfAFullRepaint) {
  engine_.scenes().LoadScene(game::kLevelSceneName);
  runner_.input().Wait(4);
  ASSERT_NE(game::CardBoard::instance, nullptr);
  game::CardBoard& board = *game::CardBoard::instance;
  for (int move = 0; move < 6; ++move) {
    game::Card* top = board.CartaDeckVirado();
    game::Card* fit = nullptr;
    // There is no break, so the last open card that combines with the top one is played. With no
    // match, or no top card, the stock is clicked instead, and each of the six moves therefore
    // changes the picture or fails the test.
    for (game::Card* c : board.Mesa)
      if (top && c->Info.Flipped && !c->ComCartaEmCima && c->PodeCombinar() && top->CombinaCom(*c)) fit = c;
    ASSERT_TRUE(runner_.input().Click(fit ? "card:" + fit->FaceName() : std::string("stock")).ok()) << move;
    runner_.input().Wait(0.6);
  }
  // Keeps the test from passing without having compared anything. With one frame in five sampled,
  // 21 comparisons need at least 105 frames.
  EXPECT_GT(compared_, 20) << "frames drawn in part and compared";
}

// A full repaint now (the background layer copied in, scaled copies from the
// stretch cache, turning cards rasterised by TriangleBlit) is the picture every
// item drawn by SDL itself gives.
TEST_P(IncrementalDrawing, FullRepaintsAreThePicturesOfBefore) {
  engine_.scenes().LoadScene(game::kLevelSceneName);
  runner_.input().Wait(1.3);  // cards on their way to the table
  SceneRenderer& scene = platform_.sceneRenderer();
  for (int shot = 0; shot < 3; ++shot) {
    std::vector<Uint32> pictures[2];
    // The flag is also the index: pictures[0] is drawn with all three switches off, pictures[1]
    // with them on. Ending on true leaves incremental drawing enabled for the Wait below, whose
    // frames go through Step.
    for (bool now : {false, true}) {
      scene.SetIncremental(now);
      scene.SetStretchCache(now);
      scene.SetTriangleBlit(now);
      scene.Invalidate();
      scene.Draw(engine_, platform_.letterbox());
      pictures[now] = Pixels();
    }
    size_t differing = 0;
    for (size_t i = 0; i < pictures[0].size(); ++i) differing += pictures[0][i] != pictures[1][i];
    EXPECT_EQ(differing, 0u) << "shot " << shot;
    // Equal pictures alone would not show that the cache was used; its entries do.
    EXPECT_GT(scene.stretchCache().size(), 10u) << "scaled cards and panels come from the cache";
    // Moves the cards on, so that the next shot catches them elsewhere.
    runner_.input().Wait(0.4);
  }
}

// Both sizes run both tests of the class, and the lambda names the runs 1366x768 and 1920x1080.
INSTANTIATE_TEST_SUITE_P(Views, IncrementalDrawing, ::testing::Values(ViewSize{1366, 768}, ViewSize{1920, 1080}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// A still screen draws nothing; a blinking caret redraws its own few pixels.
TEST(IncrementalCaret, ABlinkRedrawsOnlyTheCaret) {
  sdltest::TempFolder dir;
  // The atlas has to be in the share folder before Init is given that folder; the panel below
  // shows its "check" sprite.
  sdltest::WriteTestAtlas(dir.path() / "share" / "atlases");
  Engine engine;
  SdlPlatform platform;
  PlatformOptions options;
  options.mode = PlatformOptions::Mode::Headless;
  options.shareFolder = dir.path() / "share";
  ASSERT_TRUE(platform.Init(engine, options));
  engine.scenes().Register("caret", [](Scene& scene) {
    scene.CreateObject("Main Camera")->AddComponent<Camera>();
    GameObject* hud = scene.CreateObject("HUD");
    hud->AddComponent<Canvas>();
    GameObject* panel = scene.CreateObject("panel", &hud->transform());
    RectTransform::Of(*panel).SetStretch({100, 100}, {100, 100});
    panel->AddComponent<Image>()->SetSprite("check");
    GameObject* box = scene.CreateObject("field", &hud->transform());
    RectTransform::Of(*box).SetFixed({0.5f, 0.5f}, {0, 0}, {300, 50});
    auto* field = box->AddComponent<InputField>();
    GameObject* label = scene.CreateObject("Text", &box->transform());
    RectTransform::Of(*label).SetStretch();
    field->textComponent = label->AddComponent<Text>();
    field->SetText("Name");
  });
  engine.scenes().LoadScene("caret");
  SceneRenderer& scene = platform.sceneRenderer();
  // Only the first pass may report regions; the next two draw an unchanged scene and must report
  // none.
  for (int i = 0; i < 3; ++i) {
    engine.Frame(SdlPlatform::kFrameTime);
    scene.Draw(engine, platform.letterbox());
    EXPECT_EQ(scene.lastRegions().empty(), i > 0) << "the first frame is drawn, the still ones are not";
  }
  engine.FindObjectOfType<InputField>()->ActivateInputField();
  int blinks = 0;
  double caretArea = 0;
  for (int i = 0; i < 120; ++i) {
    engine.Frame(SdlPlatform::kFrameTime);
    scene.Draw(engine, platform.letterbox());
    // The first two frames after activation may redraw more than the caret, so they are left out,
    // as are frames that drew nothing.
    if (i < 2 || scene.lastRegions().empty()) continue;
    ++blinks;
    EXPECT_FALSE(scene.lastFull());
    for (const PixelRect& r : scene.lastRegions()) caretArea = std::max(caretArea, double(r.width) * r.height);
  }
  EXPECT_GE(blinks, 2) << "two seconds of blinking";
  // One percent of the view is about 10490 pixels. Redrawing the whole 300 x 50 field, 15000
  // pixels at scale one, would already fail.
  EXPECT_LT(caretArea, 0.01 * 1366 * 768) << "a blink redraws the caret, not the view";
}

}  // namespace
}  // namespace eng::sdl
