/*
 * Drives an animator through states, triggers, events and pauses on one object that also has a
 * sprite and a listener. SetUp gives it a looping Idle of two pictures and a one-second ShowRock
 * that grows the object and then returns to Idle. Tests move time with Step, in frames of 0.25 s,
 * and read the results from the sprite, the transform scale and the events heard.
 */
#include "engine/render/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/CoreTestScene.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {
namespace {

// Writes down the animation events it hears; can switch its object off on one.
class Listener : public Component {
 public:
  void OnAnimationEvent(std::string_view name, std::string_view argument) override {
    heard.push_back(std::string(name) + ":" + std::string(argument));
    // Switches the object off from inside the event call, while the animator is still in the
    // middle of its play.
    if (name == stopOn) gameObject().SetActive(false);
  }
  std::vector<std::string> heard;
  std::string stopOn;
};

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    object = w.Create("rock");
    sprite = object->AddComponent<SpriteRenderer>();
    listener = object->AddComponent<Listener>();
    animator = object->AddComponent<Animator>();
    // Two pictures at four a second make a loop of 0.5 s, so one Step moves on by one picture.
    AnimationClip idle = AnimationClip::Frames({"rock_a", "rock_b"}, 4, true);
    idle.events = {{0, "Tick", "idle"}};
    animator->AddState("Idle", idle);
    AnimationClip show;
    show.length = 1;
    // Scale grows evenly from 0 to 2 over the second, so at time t it is 2t.
    show.scale = {{0, {0, 0, 0}}, {1, {2, 2, 2}}};
    show.events = {{0.5f, "PlaySFX", "sfx-rock"}};
    animator->AddState("ShowRock", show, "Idle");
    // The trigger and the state it leads to share one name.
    animator->AddTransition("ShowRock", "ShowRock");
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) w.engine.Frame(0.25);
  }

  coretest::EngineWithScene w;
  GameObject* object = nullptr;
  SpriteRenderer* sprite = nullptr;
  Listener* listener = nullptr;
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TriggersLeadToStatesThatPlayOnToTheirNext) {
  EXPECT_EQ(animator->state(), "Idle");
  EXPECT_EQ(sprite->sprite(), "rock_a");
  Step();
  EXPECT_EQ(sprite->sprite(), "rock_b") << "four pictures a second";
  animator->SetTrigger("Unknown");
  animator->SetTrigger("ShowRock");
  // This frame takes the transition and leaves ShowRock at time 0. Two more frames bring it to 0.5
  // s, where the scale is 1, and another two to its end at 1 s.
  Step();
  EXPECT_EQ(animator->state(), "ShowRock");
  EXPECT_FALSE(animator->IsTriggerSet("ShowRock")) << "taken by its transition";
  EXPECT_TRUE(animator->IsTriggerSet("Unknown")) << "kept until a transition takes it";
  Step(2);
  EXPECT_NEAR(object->transform().localScale().x, 1.0f, 1e-5f) << "halfway between the keys";
  Step(2);
  EXPECT_EQ(animator->state(), "Idle") << "ShowRock ended and went on to Idle";
  // Idle has no scale keys, so the last scale of ShowRock stays.
  EXPECT_NEAR(object->transform().localScale().x, 2.0f, 1e-5f);
}

TEST_F(AnimatorTest, EventsReachTheObjectsComponentsOnceEachTimeThePlayPassesThem) {
  Step(4);  // two loops of Idle: its event at 0 on entering and on each loop
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"Tick:idle", "Tick:idle", "Tick:idle"}));
  listener->heard.clear();
  animator->SetTrigger("ShowRock");
  // One frame enters the state and two reach 0.5 s, where the event lies.
  Step(3);
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"PlaySFX:sfx-rock"}));

  // A handler switching the object off stops the play; switched on, it starts over.
  listener->stopOn = "PlaySFX";
  animator->Play("ShowRock");
  Step(2);
  EXPECT_FALSE(object->activeSelf());
  object->SetActive(true);
  // Switching on again goes back to the first state at time 0, not to the interrupted ShowRock.
  EXPECT_EQ(animator->state(), "Idle");
  EXPECT_FLOAT_EQ(animator->stateTime(), 0);
}

TEST_F(AnimatorTest, UnscaledTimeKeepsPlayingWhileTheGameIsPaused) {
  // Scaled frames now last 0 s, so the picture stands still until the animator uses unscaled time.
  w.engine.time().timeScale = 0;
  Step();
  EXPECT_EQ(sprite->sprite(), "rock_a");
  animator->useUnscaledTime = true;
  Step();
  EXPECT_EQ(sprite->sprite(), "rock_b");
}

}  // namespace
}  // namespace eng
