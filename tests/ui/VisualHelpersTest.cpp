// The small screen components on the virtual clock: glows, spins, breathing
// scales, position resets, fitted backgrounds, the retired game cursor, the
// frame-time line, animation sounds and the flickering fire.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/TestDriver.h"
#include "support/VecExpect.h"
#include "ui/AnimationSFX.h"
#include "ui/FPSDisplay.h"
#include "ui/FitBackground.h"
#include "ui/GameCursor.h"
#include "ui/Glow.h"
#include "ui/Rotate.h"
#include "ui/ScaleUpDown.h"
#include "ui/UISaveOriginalPosition.h"
#include "ui/fire_wiggle.h"

namespace game::test {
namespace {

// One frame in seconds. The tests use it to turn frame counts into time and to size tolerances, so
// it has to agree with the driver's default frame length.
constexpr double kFrame = 1.0 / 60.0;

// Each test gets a fresh fixture, so every test starts with its own driver and no canvas. Object()
// is the way in: tests add the component under test to what it returns, then advance the virtual
// clock through the driver.
class VisualHelpersTest : public ::testing::Test {
 protected:
  // An object on a canvas of an otherwise empty scene.
  eng::GameObject& Object(const std::string& name = "thing") {
    // Only the first call in a test builds the scene and the canvas. Later calls reuse them, which
    // lets the tests that loop over cases put several objects side by side on one canvas.
    if (!canvas_) {
      driver.Build([](eng::Scene&) {});
      driver.RunFrames(1);
      eng::GameObject* c = driver.engine().CreateObject("Canvas");
      c->AddComponent<eng::Canvas>();
      canvas_ = c;
    }
    eng::GameObject* g = driver.engine().CreateObject(name, &canvas_->transform());
    eng::RectTransform::Of(*g);
    return *g;
  }

  ::test::TestDriver driver;
  // Null until the first Object() call, which uses that as its sign that nothing has been built
  // yet. The fixture never deletes it.
  eng::GameObject* canvas_ = nullptr;
};

TEST_F(VisualHelpersTest, DefaultGlowPulsesBetweenClearAndOpaqueForEver) {
  eng::GameObject& g = Object();
  auto* image = g.AddComponent<eng::Image>();
  g.AddComponent<Glow>();
  struct Sample {
    double at;
    float alpha;
  };
  // One full rise takes GlowTime (1 s), the fall as long; then it starts over.
  const Sample samples[] = {{0.25, 0.25f}, {0.5, 0.5f}, {1.0, 1.0f}, {1.5, 0.5f},
                            {2.0, 0.0f},   {2.5, 0.5f}, {10.0, 0.0f}};
  // Sample times are absolute but Run() takes a duration, so only the difference is run: going
  // from 0.25 to 0.5 runs 0.25 s. The table must therefore stay in ascending order.
  double now = 0;
  for (const Sample& s : samples) {
    driver.Run(s.at - now);
    now = s.at;
    SCOPED_TRACE(s.at);
    // Alpha moves by about 0.017 a frame at one full rise per second, so the tolerance of 0.02
    // forgives being one frame early or late, but not two.
    EXPECT_NEAR(image->color().a, s.alpha, 0.02f);
    EXPECT_TRUE(image->enabled());
  }
}

TEST_F(VisualHelpersTest, GlowPlayedForTwoSecondsHidesItsPicture) {
  eng::GameObject& g = Object();
  auto* image = g.AddComponent<eng::Image>();
  auto* glow = g.AddComponent<Glow>();
  glow->Stop();
  driver.RunFrames(1);
  EXPECT_FALSE(image->enabled()) << "a stopped glow is hidden";
  glow->Play(2);
  // 1.9 s of the 2 s leaves the glow still showing. The further 0.15 s below brings the total to
  // 2.05 s, a few frames past the end.
  driver.Run(1.9);
  EXPECT_TRUE(image->enabled());
  EXPECT_GT(glow->Duration, 0);
  driver.Run(0.15);
  EXPECT_FALSE(image->enabled());
  // An exact zero: the remaining time must not be left slightly negative by the last frame.
  EXPECT_EQ(glow->Duration, 0);
}

TEST_F(VisualHelpersTest, DefaultScaleBreathesATenthOfASecondEachWay) {
  eng::GameObject& g = Object();
  g.AddComponent<ScaleUpDown>();
  // The frames at which the scale turns: each half-cycle takes 0.1 s and
  // the frame that clamps it at its end.
  std::vector<double> turns;
  // The starting values assume a scale that begins at 1 and shrinks first. A highest of 0 is
  // replaced by the first sample.
  float lowest = 1, highest = 0, last = 1;
  bool shrinking = true;
  for (int frame = 1; frame <= 60; ++frame) {
    driver.RunFrames(1);
    const float x = g.transform().localScale().x;
    lowest = std::min(lowest, x);
    highest = std::max(highest, x);
    // True when the scale moves against the current direction. While shrinking, 0.90 followed by
    // 0.92 is a turn; while growing, 1.00 followed by 0.98 is one. Frames without change are
    // skipped, as otherwise a pause while growing would count as a turn.
    if ((x > last) == shrinking && x != last) {
      turns.push_back(frame * kFrame);
      shrinking = !shrinking;
    }
    last = x;
  }
  // Fatal on purpose: with an empty list the loop below would check nothing and the test would
  // pass.
  ASSERT_GE(turns.size(), 4u);
  for (size_t i = 1; i < turns.size(); ++i) {
    SCOPED_TRACE(i);
    // 0.1 s is six frames, and the clamping frame may add a seventh, so a half-cycle lies between
    // 0.1 and about 0.117 s. The 1e-6 only absorbs rounding.
    EXPECT_GE(turns[i] - turns[i - 1], 0.1 - 1e-6);
    EXPECT_LE(turns[i] - turns[i - 1], 0.1 + kFrame + 1e-6);
  }
  EXPECT_FLOAT_EQ(lowest, 0.9f);
  EXPECT_FLOAT_EQ(highest, 1.0f);
}

TEST_F(VisualHelpersTest, ScaleSwitchedOffRestsNearItsChosenEnd) {
  struct Case {
    bool padraoMin;
    float rest;
  };
  for (const Case c : {Case{false, 1.0f}, Case{true, 0.9f}}) {
    eng::GameObject& g = Object();
    auto* breath = g.AddComponent<ScaleUpDown>();
    // Both fields are set before the first frame runs, so the component never breathes with its
    // defaults here.
    breath->Active = false;
    breath->PadraoMin = c.padraoMin;
    driver.Run(1);
    SCOPED_TRACE(c.padraoMin);
    // The slack is about 0.033, a third of the 0.1 between the two ends, so resting at the wrong
    // end still fails.
    EXPECT_NEAR(g.transform().localScale().x, c.rest, 2 * kFrame);
  }
}

TEST_F(VisualHelpersTest, RotateTurnsAtItsRatePerAxis) {
  eng::GameObject& g = Object();
  g.AddComponent<Rotate>()->RotateDir = {0, 0, 90};
  driver.Run(1);
  // At 90 degrees a second one frame turns 1.5 degrees, so 1.6 allows for a single frame of
  // difference.
  EXPECT_NEAR(g.transform().eulerAngles().z, 90, 1.6f);
  driver.Run(3);
  // The remainder maps angles to the range from -180 to 180, so 359 degrees counts as -1 and not
  // as far from 0.
  EXPECT_NEAR(std::remainder(g.transform().eulerAngles().z, 360.0f), 0, 1.6f) << "a whole turn after 4 s";
}

TEST_F(VisualHelpersTest, SavedPositionComesBackOrTakesThePhonesPlace) {
  struct Case {
    bool mobile;
    eng::Vec3 back;
  };
  for (const Case c : {Case{false, {10, 20, 0}}, Case{true, {-5, 7, 0}}}) {
    eng::GameObject& g = Object();
    // The position is set before the component is added and changed right after, with no frame in
    // between. The first case passes only if the component takes the position while it is being
    // added.
    g.transform().SetPosition({10, 20, 0});
    auto* saved = g.AddComponent<UISaveOriginalPosition>();
    saved->MobileOriginalPosition = {-5, 7, 0};
    saved->UseMobile = c.mobile;
    g.transform().SetPosition({300, 300, 0});
    // In the phone case this also overwrites OriginalPosition with the mobile one, which the last
    // check of the loop relies on.
    saved->BackToOriginalPosition();
    SCOPED_TRACE(c.mobile);
    ::test::ExpectNearVec(g.transform().position(), c.back, 0.001f);
    ::test::ExpectNearVec(saved->OriginalPosition, c.back, 0.001f);
  }
}

TEST_F(VisualHelpersTest, BackgroundEnvelopesEveryScreenShape) {
  struct Case {
    eng::Vec2 parent, size;
  };
  const Case cases[] = {
      {{1366, 768}, {1430, 768}},     // the reference screen: a little cropped at the sides
      {{1024, 768}, {1430, 768}},     // 4:3 crops the sides
      {{1820, 768}, {1820, 977.5f}},  // 21:9 crops top and bottom
      {{1430, 768}, {1430, 768}},
  };
  for (const Case& c : cases) {
    // The result keeps the aspect, matches the parent on one side and is at least as large on the
    // other. For a parent 1820 wide the height is 1820 * 768 / 1430, about 977.5, which exceeds
    // 768 and so is cropped.
    const eng::Vec2 size = FitBackground::Envelope(c.parent, FitBackground::kAspect);
    SCOPED_TRACE(c.parent.x);
    EXPECT_NEAR(size.x, c.size.x, 0.5f);
    EXPECT_NEAR(size.y, c.size.y, 0.5f);
  }
  eng::GameObject& g = Object("Background");
  eng::RectTransform::Of(g).SetStretch();
  g.AddComponent<FitBackground>();
  driver.RunFrames(1);
  // The second half checks the component itself against whatever size the canvas has, so it
  // compares with the parent and not with fixed numbers.
  const eng::Vec2 parent = eng::RectTransform::Of(g).parentRect().size();
  const eng::Vec2 fitted = eng::RectTransform::Of(g).size();
  EXPECT_GE(fitted.x, parent.x - 0.01f);
  EXPECT_GE(fitted.y, parent.y - 0.01f);
  EXPECT_NEAR(fitted.x / fitted.y, FitBackground::kAspect, 0.001f);
}

TEST_F(VisualHelpersTest, GameCursorSwitchesItselfOff) {
  eng::GameObject& g = Object("GameCursor");
  g.AddComponent<GameCursor>();
  driver.RunFrames(1);
  EXPECT_FALSE(g.activeSelf());
  // Switching it on again shows that the cursor goes off on each activation, not just on its first
  // frame.
  g.SetActive(true);
  driver.RunFrames(1);
  EXPECT_FALSE(g.activeSelf());
}

TEST_F(VisualHelpersTest, FrameTimeLineAtFiftyFramesASecond) {
  eng::GameObject& g = Object("FPSDisplay");
  auto* label = g.AddComponent<eng::Text>();
  auto* fps = g.AddComponent<FPSDisplay>();
  // Frames of 0.02 s give 50 a second. The five seconds that follow leave the smoothed value time
  // to settle within 1e-5 of it.
  driver.input().frameTime = 0.02;
  driver.Run(5);
  EXPECT_NEAR(fps->SmoothedFrameTime(), 0.02f, 1e-5f);
  EXPECT_EQ(label->text(), "20.0 ms (50 fps) - Game Speed : 1");
  const float screenHeight = driver.engine().screenSize().y;
  // The expected line height is the screen height cut to a whole number, divided by kScreenShare,
  // then rescaled from the real screen height to the reference height.
  const float line = static_cast<float>(static_cast<int>(screenHeight) / FPSDisplay::kScreenShare) *
                     eng::Engine::kReferenceHeight / screenHeight;
  EXPECT_FLOAT_EQ(label->fontSize(), line);
  EXPECT_FLOAT_EQ(eng::RectTransform::Of(g).size().y, line);
  EXPECT_FLOAT_EQ(eng::RectTransform::Of(g).size().x, eng::RectTransform::Of(g).parentRect().size().x);
  driver.engine().time().timeScale = 5;
  driver.RunFrames(1);
  EXPECT_EQ(label->text(), "20.0 ms (50 fps) - Game Speed : 5") << "game speed leaves the real frame time alone";
}

TEST_F(VisualHelpersTest, AnimationEventPlaysTheSoundItNames) {
  eng::GameObject& g = Object();
  eng::AnimationClip clip;
  clip.length = 0.5f;
  // Both events carry a sound name, but only the first calls PlaySFX. The second proves that the
  // function name decides and not the argument.
  clip.events = {{0.2f, "PlaySFX", "sfx_glow"}, {0.3f, "Other", "sfx_dust"}};
  g.AddComponent<eng::Animator>()->AddState("Show", clip);
  g.AddComponent<AnimationSFX>();
  // Both sounds are registered, so the silence of sfx_dust cannot come from an unknown name.
  driver.engine().audio().AddGroup("test", {"sfx_glow", "sfx_dust"});
  driver.Run(0.1);
  EXPECT_TRUE(driver.sounds().empty());
  // This reaches 0.4 s, past both events but short of the clip's end at 0.5 s, so a repeat of the
  // clip cannot add a second sound.
  driver.Run(0.3);
  EXPECT_EQ(driver.sounds(), (std::vector<std::string>{"sfx_glow"}));
}

TEST_F(VisualHelpersTest, FireDiesDownAndFlaresUpAgain) {
  eng::GameObject& g = Object();
  auto* fire = g.AddComponent<eng::ParticleEmitter>();
  fire->rateOverTime = 20;
  fire->startSpeed = {60, 120};
  fire->startLifetime = 1;
  fire->startSize = 10;
  g.AddComponent<fire_wiggle>();
  float lowest = fire->rateOverTime;
  int flares = 0;
  bool flaredAsTold = false;
  for (int frame = 0; frame < 16 * 60; ++frame) {
    const float before = fire->rateOverTime;
    driver.RunFrames(1);
    lowest = std::min(lowest, fire->rateOverTime);
    // The rate otherwise sinks, so a jump of more than 1 within a frame marks a flare.
    if (fire->rateOverTime > before + 1) {
      ++flares;
      // A flare sets rate, lifetime and size to 1.1 times their starting values (20 to 22, 1 to
      // 1.1, 10 to 11) and speed to 0.7 times (60 to 42, 120 to 84). The flag keeps the result of
      // the last flare, so with two or more flares it also shows that the factors do not pile up;
      // a second rate would otherwise be 24.2.
      flaredAsTold = fire->rateOverTime == 22 && fire->startLifetime.min == 1.1f && fire->startSpeed.min == 42 &&
                     fire->startSpeed.max == 84 && fire->startSize.max == 11;
    }
  }
  EXPECT_GE(flares, 2);
  EXPECT_TRUE(flaredAsTold);
  EXPECT_GE(lowest, 0.41f * 20) << "it flares before falling below 0.42 of its rate";
  EXPECT_LT(lowest, 0.43f * 20);
}

}  // namespace
}  // namespace game::test
