/*
 * Checks that camera shakes stay within their reach, end on time and give the camera back its
 * resting place. The first tests step the engine frame by frame and measure how far the camera is
 * from rest. The last one turns on reduced motion, which the tween manager holds, and checks that
 * the camera shake, a tweened shake and flight times all follow it.
 */
#include "engine/render/CameraShake.h"

#include <algorithm>
#include <utility>

#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include "engine/core/CoreTestScene.h"

namespace eng {
namespace {

float Distance(Vec3 a, Vec3 b) {
  const Vec3 d = a - b;
  return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

TEST(CameraShake, ShakesWithinAFadingReachAndComesBackToRest) {
  coretest::EngineWithScene w;
  GameObject* camera = w.Create("Main Camera");
  // Away from the origin, so that coming back to rest differs from being reset to zero.
  const Vec3 rest{10, 20, -10};
  camera->transform().SetLocalPosition(rest);
  auto* shake = camera->AddComponent<CameraShake>();
  shake->Shake(1.0f, 8.0f);
  bool moved = false;
  // Nine of the ten frames that make up the 1 s shake. The allowed reach shrinks evenly: after
  // frame 3 it is 8 * (1 - 0.3) = 5.6.
  for (int frame = 1; frame <= 9; ++frame) {
    w.engine.Frame(0.1);
    const Vec3 at = camera->transform().localPosition();
    EXPECT_EQ(at.z, rest.z) << "in the view plane";
    EXPECT_LE(Distance(at, rest), 8.0f * (1.0f - 0.1f * static_cast<float>(frame)) + 1e-4f) << frame;
    moved = moved || Distance(at, rest) > 0.01f;
  }
  EXPECT_TRUE(moved);
  // A weaker, shorter shake meanwhile changes nothing; the first one ends on time.
  shake->Shake(0.05f, 1.0f);
  // The tenth frame completes 1.0 s. The weaker call neither prolongs the shake nor takes its
  // current offset as the new rest.
  w.engine.Frame(0.1);
  EXPECT_FALSE(shake->shaking());
  EXPECT_EQ(camera->transform().localPosition(), rest);
}

TEST(CameraShake, StopsAtRestWhenSwitchedOffOrPaused) {
  coretest::EngineWithScene w;
  GameObject* camera = w.Create("Main Camera");
  auto* shake = camera->AddComponent<CameraShake>();
  shake->Shake(1.0f, 5.0f);
  w.engine.Frame(0.1);
  const Vec3 held = camera->transform().localPosition();
  // With game time stopped the shake is held, not ended: the camera keeps its offset.
  w.engine.time().timeScale = 0;
  w.engine.Frame(0.1);
  EXPECT_EQ(camera->transform().localPosition(), held) << "game time stands still";
  EXPECT_TRUE(shake->shaking());
  // Switching the component off ends the shake at once and restores the position without another
  // frame.
  shake->SetEnabled(false);
  EXPECT_FALSE(shake->shaking());
  EXPECT_EQ(camera->transform().localPosition(), (Vec3{0, 0, 0}));
}

}  // namespace
}  // namespace eng

namespace eng {
namespace {

// Reduced motion: every shake, the camera's and a tweened one, is short and
// faint, and a long flight is cut to the longest a flight may take.
TEST(ReducedMotion, ShortensShakesAndLongFlights) {
  coretest::EngineWithScene w;
  // Set before either shake starts, so both are started under the reduced rule.
  w.engine.tweens().motion().reduced = true;
  GameObject* camera = w.Create("Main Camera");
  auto* shake = camera->AddComponent<CameraShake>();
  shake->Shake(1.0f, 8.0f);
  Vec3 box{};
  float reach = 0;
  const Tween tweened = w.engine.tweens().Shake(
      &box, [&box] { return box; },
      [&box, &reach](Vec3 v) {
        box = v;
        reach = std::max(reach, v.Length());
      },
      1.0f, Vec3{10, 10, 0}, 30, 90, true);
  for (int frame = 0; frame < 9; ++frame) {
    w.engine.Frame(0.02);
    EXPECT_LE(camera->transform().localPosition().Length(), 8.0f * MotionRule::kReducedShakeStrength + 1e-4f);
  }
  // The tenth frame of 0.02 s, so 0.2 s have passed and both shakes must be over.
  w.engine.Frame(0.02);
  EXPECT_FALSE(shake->shaking()) << "over after " << MotionRule::kReducedShakeSeconds << " s";
  EXPECT_FALSE(tweened.IsActive());
  EXPECT_GT(reach, 0.0f);
  // The setter above recorded the farthest point, which must stay within the full strength's
  // length scaled down.
  EXPECT_LE(reach, Vec3(10, 10, 0).Length() * MotionRule::kReducedShakeStrength + 1e-4f);
  const MotionRule& motion = w.engine.tweens().motion();
  // Short flights keep their time; longer ones are cut to the same 0.5 s, whether they asked for 1
  // s or 6 s.
  for (const auto& [seconds, cut] : {std::pair{0.3f, 0.3f}, {1.0f, MotionRule::kReducedFlightSeconds}, {6.0f, 0.5f}})
    EXPECT_FLOAT_EQ(motion.FlightSeconds(seconds), cut) << seconds;
  w.engine.tweens().motion().reduced = false;
  // The rule is held by reference, so the switch above shows here at once.
  EXPECT_FLOAT_EQ(motion.FlightSeconds(1.0f), 1.0f);
}

}  // namespace
}  // namespace eng
