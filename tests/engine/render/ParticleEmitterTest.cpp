/*
 * Steps a particle emitter through time and checks how many particles live and what state they
 * have. Random numbers are replaced by the middle of each range, so results can be worked out by
 * hand. A test sets the emitter's fields, calls Start to finish the build, then runs engine frames
 * or calls Emit and Simulate itself.
 */
#include "engine/render/ParticleEmitter.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace {

using eng::Color;
using eng::ParticleEmitter;
using eng::Vec3;

struct Fixture {
  eng::Engine engine;
  std::vector<std::pair<float, float>> asked;  // ranges the emitter drew from
  ParticleEmitter* fx = nullptr;

  Fixture() {
    engine.scenes().Register("s", [](eng::Scene&) {});
    engine.scenes().LoadScene("s");
    // Deterministic numbers: the middle of every range.
    engine.randomRange = [this](float lo, float hi) {
      asked.emplace_back(lo, hi);
      return (lo + hi) * 0.5f;
    };
    // The build stays open until Start, so the tests can change the fields before the emitter
    // begins to play.
    engine.BeginBuild();
    fx = engine.CreateObject("Fire")->AddComponent<ParticleEmitter>();
    fx->rateOverTime = 0;
    fx->startLifetime = 1;
    fx->startSpeed = 0;
  }
  void Start() { engine.EndBuild(); }
  void Frames(int n, double dt = 0.125) {
    for (int i = 0; i < n; ++i) engine.Frame(dt);
  }
};

TEST(ParticleEmitter, RateEmitsOverTimeAndLifetimeRemoves) {
  Fixture f;
  f.fx->rateOverTime = 8;  // one per 0.125 s frame
  f.fx->startLifetime = 0.6f;
  f.Start();
  EXPECT_TRUE(f.fx->isPlaying());
  f.Frames(1);
  EXPECT_EQ(f.fx->particleCount(), 1);
  f.Frames(4);
  EXPECT_EQ(f.fx->particleCount(), 5);
  f.Frames(5);
  // A particle is 0.5 s old four frames after its birth and 0.625 s, past its 0.6 s, one frame
  // later; from then on one dies for each one born.
  EXPECT_EQ(f.fx->particleCount(), 5);  // each lives five frames
  f.fx->Stop();
  EXPECT_FALSE(f.fx->isEmitting());
  f.Frames(6);
  EXPECT_EQ(f.fx->particleCount(), 0);
  EXPECT_FALSE(f.fx->isPlaying());
  EXPECT_FALSE(f.fx->IsAlive());
}

TEST(ParticleEmitter, BurstsFireOncePerCycle) {
  struct Case {
    bool looping;
    float duration;
    int frames;
    int expected;
  };
  // Bursts at 0 (8 particles) and 0.25 s (2); frames of 0.125 s; particles live 10 s.
  const Case cases[] = {{false, 1, 1, 8}, {false, 1, 3, 10}, {false, 1, 30, 10}, {true, 1, 9, 18}, {true, 0.5f, 9, 28}};
  // Nine looping frames reach 1.125 s. With a duration of 1 the second cycle has begun: 8 + 2 + 8
  // = 18. With 0.5 there are bursts at 0, 0.25, 0.5, 0.75 and 1 s: 8 + 2 + 8 + 2 + 8 = 28.
  for (const Case& c : cases) {
    Fixture f;
    f.fx->startLifetime = 10;
    f.fx->looping = c.looping;
    f.fx->duration = c.duration;
    f.fx->bursts = {{0, 8}, {0.25f, 2}};
    f.Start();
    f.Frames(c.frames);
    EXPECT_EQ(f.fx->particleCount(), c.expected) << c.looping << " " << c.duration << " " << c.frames;
  }
}

TEST(ParticleEmitter, StartDelayHoldsTheFirstParticles) {
  Fixture f;
  f.fx->startDelay = 0.35f;
  f.fx->bursts = {{0, 4}};
  f.Start();
  // Two frames make 0.25 s, short of the delay; the third makes 0.375 s and passes 0.35.
  f.Frames(2);
  EXPECT_EQ(f.fx->particleCount(), 0);
  f.Frames(1);
  EXPECT_EQ(f.fx->particleCount(), 4);
}

TEST(ParticleEmitter, StartValuesComeFromTheEnginesRandomRange) {
  Fixture f;
  f.fx->playOnAwake = false;
  f.fx->startLifetime = {2, 4};
  f.fx->startSpeed = {10, 30};
  f.fx->startSize = {1, 3};
  f.fx->startColor = {Color(0, 0, 0, 1), Color(1, 1, 1, 1)};
  f.fx->shapeAngle = 0;
  f.Start();
  f.fx->Emit(1);
  ASSERT_EQ(f.fx->particleCount(), 1);
  const eng::Particle& p = f.fx->particles()[0];
  EXPECT_FLOAT_EQ(p.lifetime, 3);
  EXPECT_FLOAT_EQ(p.size, 2);
  EXPECT_EQ(p.color, Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_NEAR(p.velocity.x, 0, 1e-4f);
  EXPECT_NEAR(p.velocity.y, 20, 1e-4f);  // straight up at the middle speed
  auto has = [&](float lo, float hi) {
    return std::find(f.asked.begin(), f.asked.end(), std::make_pair(lo, hi)) != f.asked.end();
  };
  EXPECT_TRUE(has(10, 30));
  EXPECT_TRUE(has(2, 4));
  EXPECT_TRUE(has(1, 3));
}

TEST(ParticleEmitter, GravityColourAndSizeOverLife) {
  Fixture f;
  f.fx->playOnAwake = false;
  f.fx->startLifetime = 2;
  f.fx->startSpeed = 10;
  f.fx->shapeAngle = 0;
  f.fx->gravity = {0, -10, 0};
  f.fx->colorOverLifetimeEnd = Color(1, 1, 1, 0);
  f.fx->sizeOverLifetimeEnd = 3;
  f.fx->simulationSpace = ParticleEmitter::SimulationSpace::World;
  f.fx->transform().SetPosition({100, 0, 0});
  f.Start();
  f.fx->Emit(1);
  EXPECT_EQ(f.fx->particles()[0].position, (Vec3{100, 0, 0}));
  for (int i = 0; i < 10; ++i) f.fx->Simulate(0.1f);
  const eng::Particle& p = f.fx->particles()[0];
  // Ten steps of 0.1 s take away 10 x 0.1 x 10 = 10. Velocity changes before position, so the
  // steps are 0.9, 0.8 and so on down to 0, adding up to 4.5; the other order would give 5.5.
  EXPECT_NEAR(p.velocity.y, 0, 1e-4f);
  EXPECT_NEAR(p.position.y, 4.5f, 1e-3f);  // steps of (10 - k) x 0.1
  // 1 s of a 2 s life is halfway: alpha from 1 to 0 gives 0.5, size from 1 to 3 gives 2.
  EXPECT_NEAR(p.color.a, 0.5f, 1e-5f);
  EXPECT_NEAR(p.size, 2, 1e-5f);
  // A world-space particle stays where it was emitted when the emitter moves.
  f.fx->transform().SetPosition({-500, 0, 0});
  f.fx->Simulate(0.1f);
  EXPECT_NEAR(f.fx->particles()[0].position.x, 100, 1e-4f);
}

TEST(ParticleEmitter, CapAndDeactivation) {
  Fixture f;
  f.fx->playOnAwake = false;
  f.fx->maxParticles = 5;
  f.Start();
  f.fx->Emit(20);
  EXPECT_EQ(f.fx->particleCount(), 5);
  // Deactivating drops the living particles at once, without a frame; activating again reads
  // playOnAwake anew.
  f.fx->gameObject().SetActive(false);
  EXPECT_EQ(f.fx->particleCount(), 0);
  EXPECT_FALSE(f.fx->isPlaying());
  f.fx->playOnAwake = true;
  f.fx->gameObject().SetActive(true);
  EXPECT_TRUE(f.fx->isPlaying());
}

}  // namespace
