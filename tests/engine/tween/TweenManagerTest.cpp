/*
 * Drives a TweenManager with hand-picked time steps and checks the values it writes, the order of
 * its callbacks and the life of its handles. A tween reads its start through a getter and writes
 * through a setter, and the target pointer serves as the key for lookups such as Kill and
 * IsTweening. The fixture's tweens mostly work on the shared value, while RecordAll logs callbacks
 * into events. Nothing moves until Update is called, and it takes the scaled time step first and
 * the real one second.
 */
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace eng {
namespace {

constexpr float kFrame = 0.25f;  // exact in binary, so positions add up exactly

class TweenManagerTest : public ::testing::Test {
 protected:
  TweenManager tweens;
  float value = 0;
  std::vector<std::string> events;

  Tween FloatTo(float end, float duration, const void* target = nullptr) {
    // The target is just the key for lookups. Passing another one does not change what is
    // animated: the getter and setter still work on value.
    return tweens.To(
        target ? target : &value, [this] { return value; }, [this](float v) { value = v; }, end, duration);
  }
  void Step(float dt = kFrame, int frames = 1) {
    for (int i = 0; i < frames; ++i) tweens.Update(dt, dt);
  }
  TweenCallback Record(std::string name) {
    return [this, name] { events.push_back(name); };
  }
  // The handle is passed by value, yet the callbacks reach the caller's tween, because a copy
  // refers to the same tween in the manager. Setting one of these callbacks again later replaces
  // the recorder.
  void RecordAll(Tween t) {
    t.OnStart(Record("start"))
        .OnUpdate(Record("update"))
        .OnStepComplete(Record("step"))
        .OnComplete(Record("complete"))
        .OnKill(Record("kill"));
  }
};

using Events = std::vector<std::string>;

TEST_F(TweenManagerTest, ValueFollowsTheEaseFromTheStartReadOnFirstUpdate) {
  value = 10;
  Tween t = FloatTo(20, 1).SetEase(Ease::Linear);
  value = 12;  // read when the tween first updates, not when it is made
  Step();
  // The end stays 20 as given, so the change is 20 - 12 = 8. A start read at creation would give
  // 12.5 here instead of 14.
  EXPECT_FLOAT_EQ(value, 12 + 8 * 0.25f);
  Step(kFrame, 3);
  EXPECT_FLOAT_EQ(value, 20);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenManagerTest, DefaultEaseIsOutQuad) {
  FloatTo(1, 1);
  Step(0.5f);
  EXPECT_FLOAT_EQ(value, 0.75f);
}

TEST_F(TweenManagerTest, EveryValueType) {
  Vec2 v2{1, 1};
  Vec3 v3{0, 0, 0};
  Color c{0, 0, 0, 0};
  tweens
      .To(
          &v2, [&] { return v2; }, [&](Vec2 v) { v2 = v; }, Vec2{3, 5}, 1)
      .SetEase(Ease::Linear);
  tweens
      .To(
          &v3, [&] { return v3; }, [&](Vec3 v) { v3 = v; }, Vec3{4, 8, 12}, 1)
      .SetEase(Ease::Linear);
  tweens
      .To(
          &c, [&] { return c; }, [&](Color v) { c = v; }, Color{1, 0.5f, 0.25f, 1}, 1)
      .SetEase(Ease::Linear);
  Step(0.5f);
  // Each component runs from its own start: 1 to 3 and 1 to 5 give 2 and 3 halfway. The numbers
  // are exact in binary, so equality can be used.
  EXPECT_EQ(v2, (Vec2{2, 3}));
  EXPECT_EQ(v3, (Vec3{2, 4, 6}));
  EXPECT_EQ(c, (Color{0.5f, 0.25f, 0.125f, 0.5f}));
}

TEST_F(TweenManagerTest, TypewriterCountRoundsHalfToEven) {
  int visible = 0;
  Tween t = tweens.To(
      &visible, [&] { return visible; }, [&](int n) { visible = n; }, 5, 1.0f);
  t.SetEase(Ease::Linear);
  // L = 5: 5 x 0.1 = 0.5 -> 0, 5 x 0.3 = 1.5 -> 2, 5 x 0.5 = 2.5 -> 2, 5 x 0.7 = 3.5 -> 4.
  const std::vector<std::pair<float, int>> expected = {{0.1f, 0}, {0.3f, 2}, {0.5f, 2}, {0.7f, 4}, {1.0f, 5}};
  float elapsed = 0;
  for (auto [time, count] : expected) {
    Step(time - elapsed);
    elapsed = time;
    EXPECT_EQ(visible, count) << time;
  }
}

TEST_F(TweenManagerTest, SnappingRoundsToWholeUnits) {
  FloatTo(10, 1).SetEase(Ease::Linear).SetSnapping();
  Step(0.25f);
  EXPECT_EQ(value, 2.0f);  // 2.5 rounds to even
  Step(0.125f);
  // Only the written value is rounded. Going on from the snapped 2 would give 3.25 and then 3,
  // while the unrounded curve gives 3.75 and then 4.
  EXPECT_EQ(value, 4.0f);  // 3.75
}

TEST_F(TweenManagerTest, RelativeAddsToTheStart) {
  value = 5;
  FloatTo(3, 1).SetRelative().SetEase(Ease::Linear);
  Step(0.5f);
  // The end becomes 5 + 3 = 8, so halfway is 6.5. An absolute end of 3 would have moved the value
  // down to 4.
  EXPECT_FLOAT_EQ(value, 6.5f);
  Step(0.5f);
  EXPECT_FLOAT_EQ(value, 8);
}

TEST_F(TweenManagerTest, ZeroDurationJumpsToTheEndOnFirstUpdate) {
  value = 1;
  Tween t = FloatTo(9, 0);
  RecordAll(t);
  EXPECT_EQ(value, 1);
  // Even an update with no time finishes a tween of zero duration, and it runs through the full
  // set of callbacks. Creating the tween writes nothing.
  Step(0);
  EXPECT_EQ(value, 9);
  EXPECT_EQ(events, (Events{"start", "update", "step", "complete", "kill"}));
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenManagerTest, DelayHappensOnceAndStartsTheClockWithTheLeftover) {
  Tween t = FloatTo(1, 1).SetEase(Ease::Linear).SetDelay(0.5f).SetLoops(2);
  RecordAll(t);
  Step(kFrame);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(value, 0);
  Step(0.5f);  // 0.25 s into the tween
  EXPECT_EQ(events, (Events{"start", "update"}));
  EXPECT_FLOAT_EQ(value, 0.25f);
  Step(0.75f);  // loop 2 begins at once, no second delay
  // An update that lands exactly on the end of a loop that is not the last shows the beginning of
  // the next one, so value is 0 here and not 1. The last loop does stop on its end value.
  EXPECT_FLOAT_EQ(value, 0.0f);
  Step(0.5f);
  EXPECT_FLOAT_EQ(value, 0.5f);
  Step(0.5f);
  EXPECT_FLOAT_EQ(value, 1.0f);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(std::count(events.begin(), events.end(), "start"), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "step"), 2);
}

TEST_F(TweenManagerTest, YoyoPlaysOddLoopsBackwardsOnTheSameCurve) {
  FloatTo(1, 1).SetEase(Ease::InQuad).SetLoops(3, LoopType::Yoyo);
  Step(0.25f);
  EXPECT_FLOAT_EQ(value, 0.0625f);
  Step(1.0f);  // loop 2 at 0.25 s: the curve at 0.75
  // A backward loop runs the same curve in reverse time: 0.75 squared is 0.5625. Easing afresh
  // from the end towards the start would give 1 - 0.0625 = 0.9375.
  EXPECT_FLOAT_EQ(value, 0.5625f);
  Step(0.75f);  // end of loop 2 is the start
  EXPECT_FLOAT_EQ(value, 0.0f);
  Step(1.0f);  // three loops end on the end value
  EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST_F(TweenManagerTest, TwoYoyoLoopsEndWhereTheyBegan) {
  value = 1;
  Tween t = FloatTo(1.05f, 0.25f).SetEase(Ease::InOutBack).SetLoops(2, LoopType::Yoyo);
  // Each frame is one whole loop. With an even number of yoyo loops, completion has to write the
  // start value and not the end value 1.05.
  Step(kFrame, 2);
  EXPECT_FLOAT_EQ(value, 1.0f);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenManagerTest, IncrementalLoopsAddTheChangeEachLoop) {
  value = 2;
  FloatTo(5, 1).SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental);
  Step(0.5f);
  EXPECT_FLOAT_EQ(value, 3.5f);
  Step(1.0f);
  // The change is 3 a loop, so 1.5 s gives 2 + 3 + 1.5 = 6.5. All three loops end on 2 + 9 = 11,
  // past the end value that was passed in.
  EXPECT_FLOAT_EQ(value, 6.5f);
  Step(1.5f);
  EXPECT_FLOAT_EQ(value, 11.0f);
}

TEST_F(TweenManagerTest, RestartLoopsStartOverAndReportEachStep) {
  Tween t = FloatTo(1, 1).SetEase(Ease::Linear).SetLoops(3);
  RecordAll(t);
  Step(2.5f);  // two loops finish in one update
  EXPECT_FLOAT_EQ(value, 0.5f);
  // However many loops one update crosses, the value is written and OnUpdate called once, and
  // OnStepComplete then follows once for each finished loop.
  EXPECT_EQ(events, (Events{"start", "update", "step", "step"}));
  EXPECT_EQ(t.CompletedLoops(), 2);
  // With false, Elapsed counts within the current loop: 2.5 s less two loops is 0.5. Duration
  // covers all three loops.
  EXPECT_FLOAT_EQ(t.Elapsed(false), 0.5f);
  EXPECT_FLOAT_EQ(t.Duration(), 3.0f);
}

TEST_F(TweenManagerTest, InfiniteLoopsNeverCompleteAndIgnoreComplete) {
  Tween t = FloatTo(1, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  RecordAll(t);
  Step(1.0f, 9);
  EXPECT_TRUE(t.IsActive());
  // A tween without a last loop has no end to jump to, so it is neither completed nor counted, and
  // it goes on running.
  EXPECT_EQ(tweens.Complete(&value), 0);
  t.Complete();
  EXPECT_TRUE(t.IsActive());
  Step(0.25f);
  // Nine loops are done, so the next one has index 9, which is odd and plays backwards: 1 - 0.25 =
  // 0.75.
  EXPECT_FLOAT_EQ(value, 0.75f);  // tenth loop, backwards
  EXPECT_EQ(std::count(events.begin(), events.end(), "complete"), 0);
  EXPECT_EQ(std::count(events.begin(), events.end(), "step"), 9);
  EXPECT_TRUE(std::isinf(t.Duration()));
}

TEST_F(TweenManagerTest, CallbacksOfOneUpdateComeInOrder) {
  Tween t = FloatTo(1, 0.5f);
  RecordAll(t);
  // Replaces the recorder set by RecordAll, so no plain "update" shows up. The text holds the
  // value at the time of the call, which proves that the setter runs before OnUpdate.
  t.OnUpdate([this] { events.push_back("update " + std::to_string(value)); });
  Step(0.5f);
  EXPECT_EQ(events, (Events{"start", "update " + std::to_string(1.0f), "step", "complete", "kill"}));
}

TEST_F(TweenManagerTest, OnStartCanSetTheStartValue) {
  value = 7;
  FloatTo(1, 1).SetEase(Ease::Linear).OnStart([this] { value = 0; });
  Step(0.5f);
  // The start is read after OnStart has run. Had 7 been read before it, halfway to 1 would be 4.
  EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenManagerTest, CompleteKillAndKillTrue) {
  struct Case {
    const char* name;
    void (*action)(Tween&);
    float value;
    Events events;
  };
  // Complete and Kill(true) jump to the end, which brings a second "update", but they report no
  // "step". A plain Kill leaves the value where out-quad put it: 1 - 0.75 squared = 0.4375.
  const Case cases[] = {
      {"Complete", [](Tween& t) { t.Complete(); }, 1.0f, {"start", "update", "update", "complete", "kill"}},
      {"Kill", [](Tween& t) { t.Kill(); }, 0.4375f, {"start", "update", "kill"}},
      {"Kill(true)", [](Tween& t) { t.Kill(true); }, 1.0f, {"start", "update", "update", "complete", "kill"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    value = 0;
    events.clear();
    Tween t = FloatTo(1, 1);
    RecordAll(t);
    Step(0.25f);
    c.action(t);
    EXPECT_FLOAT_EQ(value, c.value);
    EXPECT_EQ(events, c.events);
    EXPECT_FALSE(t.IsActive());
    // One more update shows that a finished tween no longer writes.
    Step(0.25f);
    EXPECT_FLOAT_EQ(value, c.value);
  }
}

TEST_F(TweenManagerTest, CompleteBeforeTheFirstUpdateSkipsOnStart) {
  value = 3;
  Tween t = FloatTo(2, 1).SetRelative().SetDelay(1);
  RecordAll(t);
  t.Complete();
  // Complete cuts the delay short and has to read the start itself, since no update has done so: 3
  // + 2 = 5. OnStart and OnStepComplete are left out.
  EXPECT_FLOAT_EQ(value, 5);
  EXPECT_EQ(events, (Events{"update", "complete", "kill"}));
}

TEST_F(TweenManagerTest, HandleIsSafeAfterTheTweenDied) {
  Tween t = FloatTo(1, 0.25f);
  Step();
  ASSERT_FALSE(t.IsActive());
  Tween reused = FloatTo(5, 1);  // likely takes the same slot
  t.Kill();
  t.Complete();
  // Calls on a dead handle do nothing but can still be chained. If they reached whatever now sits
  // in the slot, they would change the tween behind reused.
  t.SetEase(Ease::InBack).SetLoops(3).OnComplete(Record("stale"));
  EXPECT_TRUE(reused.IsActive());
  EXPECT_FALSE(t.IsPlaying());
  EXPECT_EQ(t.Elapsed(), 0.0f);
  EXPECT_FALSE(Tween{}.IsActive());
  Tween{}.Kill();
  // Runs reused to its end. A "stale" event here would mean that the old handle had attached its
  // callback to the new tween.
  Step(1);
  EXPECT_TRUE(events.empty());
}

TEST_F(TweenManagerTest, KillCompleteAndIsTweeningActOnEveryTweenOfTheTarget) {
  int a = 0, b = 0;
  float other = 0;
  // The tweens for a and b both animate value, and a2 animates other. They are told apart by
  // target alone.
  Tween a1 = FloatTo(1, 1, &a);
  Tween a2 = tweens.To(
      &a, [&] { return other; }, [&](float v) { other = v; }, 4.0f, 2);
  Tween b1 = FloatTo(1, 1, &b);
  EXPECT_TRUE(tweens.IsTweening(&a));
  EXPECT_EQ(tweens.Complete(&a), 2);
  EXPECT_EQ(other, 4.0f);
  EXPECT_FALSE(a1.IsActive());
  EXPECT_FALSE(a2.IsActive());
  EXPECT_FALSE(tweens.IsTweening(&a));
  EXPECT_TRUE(b1.IsActive());
  b1.OnKill(Record("b killed"));
  // Outside an update the kill takes effect at once, so OnKill has already run when Kill returns
  // its count. A second call finds nothing.
  EXPECT_EQ(tweens.Kill(&b), 1);
  EXPECT_EQ(events, (Events{"b killed"}));
  EXPECT_EQ(tweens.Kill(&b), 0);
}

// The lookups by target follow a tween moved to another target and a slot used again.
TEST_F(TweenManagerTest, LookupsByTargetFollowSetTargetAndReusedSlots) {
  int a = 0, b = 0;
  Tween moved = FloatTo(1, 1, &a);
  // The lookup entry must move along with the tween. If it stayed under a, the kill for a below
  // would hit a tween that now belongs to b.
  moved.SetTarget(&b);
  EXPECT_FALSE(tweens.IsTweening(&a));
  EXPECT_TRUE(tweens.IsTweening(&b));
  EXPECT_EQ(tweens.Kill(&a), 0);
  EXPECT_EQ(tweens.Kill(&b), 1);
  Step();
  Tween again = FloatTo(1, 1, &a);
  EXPECT_TRUE(tweens.IsTweening(&a));
  EXPECT_FALSE(tweens.IsTweening(&b));
  // The new tween may sit in the slot last used for b, so an entry left over from there must not
  // match it.
  tweens.KillTarget(&b);
  EXPECT_TRUE(again.IsActive());
  tweens.KillTarget(&a);
  EXPECT_FALSE(again.IsActive());
}

TEST_F(TweenManagerTest, KillTargetIsSilentAndStopsSetting) {
  Tween t = FloatTo(1, 1);
  RecordAll(t);
  Step();
  const float before = value;
  events.clear();
  tweens.KillTarget(&value);
  Step();
  // Unlike Kill, KillTarget calls no OnKill, and the tween does not write value again, even in the
  // next update.
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(value, before);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenManagerTest, RealTimeTweensIgnoreAZeroTimeScale) {
  float game = 0, real = 0;
  tweens
      .To(
          &game, [&] { return game; }, [&](float v) { game = v; }, 1.0f, 0.5f)
      .SetEase(Ease::Linear);
  tweens
      .To(
          &real, [&] { return real; }, [&](float v) { real = v; }, 1.0f, 0.5f)
      .SetEase(Ease::Linear)
      .SetUpdate(true);
  // The game clock stands still while the real one advances by 15 / 60 = 0.25 s, which is half of
  // the 0.5 s duration.
  for (int i = 0; i < 15; ++i) tweens.Update(0, 1.0f / 60);
  EXPECT_EQ(game, 0);
  EXPECT_NEAR(real, 0.5f, 1e-5f);
}

TEST_F(TweenManagerTest, PausedTweensHoldTheirPlace) {
  Tween t = FloatTo(1, 1).SetEase(Ease::Linear);
  Step();
  t.Pause();
  EXPECT_FALSE(t.IsPlaying());
  Step(kFrame, 4);
  EXPECT_FLOAT_EQ(value, 0.25f);
  t.Play();
  Step();
  // The second that passed during the pause is not made up: the tween goes on from 0.25 with a
  // single frame.
  EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenManagerTest, KillsFromCallbacksTakeEffectAtTheEndOfThePass) {
  float first = 0, second = 0;
  Tween later;
  Tween earlier = tweens.To(
      &first, [&] { return first; }, [&](float v) { first = v; }, 1.0f, 1);
  later = tweens.To(
      &second, [&] { return second; }, [&](float v) { second = v; }, 1.0f, 1);
  later.OnKill([&] { events.push_back("later killed, first = " + std::to_string(first)); });
  earlier.OnUpdate([&] {
    // The handle reports inactive at once, but OnKill waits until the pass is over. It therefore
    // sees first = 42, which is assigned after this call.
    later.Kill();
    EXPECT_FALSE(later.IsActive());
    EXPECT_TRUE(events.empty());
    first = 42;
  });
  Step();
  EXPECT_EQ(events, (Events{"later killed, first = " + std::to_string(42.0f)}));
  EXPECT_EQ(second, 0);  // it was not updated after the kill request
}

TEST_F(TweenManagerTest, KillingItselfFromOnUpdateStopsItsCallbacks) {
  Tween t = FloatTo(1, 0.25f);
  RecordAll(t);
  t.OnUpdate([&] {
    events.push_back("update");
    t.Kill();
  });
  // The frame covers the whole duration, so "step" and "complete" would have followed in this same
  // update had the kill not come first.
  Step();
  EXPECT_EQ(events, (Events{"start", "update", "kill"}));
}

TEST_F(TweenManagerTest, CompletingItselfFromOnUpdateRunsOnce) {
  Tween t = FloatTo(1, 1);
  int updates = 0, completes = 0;
  t.OnUpdate([&] {
    ++updates;
    // The jump to the end calls OnUpdate a second time, from inside the first call. The Complete
    // in that nested call must do nothing, or this would never stop.
    t.Complete();
  });
  t.OnComplete([&] { ++completes; });
  Step();
  EXPECT_EQ(value, 1.0f);
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenManagerTest, ANullTargetIsNeverMatched) {
  int calls = 0;
  // A delayed call has no target. If null counted as a match, the lookups below would finish or
  // remove it, and the call would not come once at its due time.
  tweens.DelayedCall(0.25f, [&] { ++calls; });
  EXPECT_FALSE(tweens.IsTweening(nullptr));
  EXPECT_EQ(tweens.Kill(nullptr), 0);
  EXPECT_EQ(tweens.Complete(nullptr), 0);
  tweens.KillTarget(nullptr);
  Step();
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenManagerTest, TweensCreatedInCallbacksStartOnTheNextUpdate) {
  float other = 0;
  Tween created;
  FloatTo(1, 0.25f).OnComplete([&] {
    created = tweens
                  .To(
                      &other, [&] { return other; }, [&](float v) { other = v; }, 1.0f, 1)
                  .SetEase(Ease::Linear);
  });
  Step();
  EXPECT_TRUE(created.IsActive());
  // The new tween is active straight away but gets no time from the pass that created it, so the
  // first quarter arrives with the next Step.
  EXPECT_EQ(other, 0);
  Step();
  EXPECT_FLOAT_EQ(other, 0.25f);
}

TEST_F(TweenManagerTest, DelayedCallRunsOnce) {
  int calls = 0;
  tweens.DelayedCall(0.5f, [&] { ++calls; });
  Step(kFrame);
  EXPECT_EQ(calls, 0);
  Step(kFrame);
  EXPECT_EQ(calls, 1);
  Step(kFrame, 4);
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenManagerTest, FadeChangesOnlyAlphaAndRereadsTheOtherChannels) {
  Color c{0.2f, 0.4f, 0.6f, 1.0f};
  tweens
      .ToAlpha(
          &c, [&] { return c; }, [&](Color v) { c = v; }, 0.0f, 1)
      .SetEase(Ease::Linear);
  Step();
  EXPECT_EQ(c, (Color{0.2f, 0.4f, 0.6f, 0.75f}));
  c.r = 1.0f;  // someone else recolours it meanwhile
  Step();
  // The setter receives a full colour, so the other channels are read again in each update.
  // Keeping those from the start would undo the change to r.
  EXPECT_EQ(c, (Color{1.0f, 0.4f, 0.6f, 0.5f}));
}

TEST_F(TweenManagerTest, KillAllCompletingJumpsEverythingToItsEnd) {
  float other = 0;
  FloatTo(3, 2);
  tweens
      .To(
          &other, [&] { return other; }, [&](float v) { other = v; }, 4.0f, 1)
      .SetLoops(-1);
  Step();
  // The count includes the endless tween, which is killed too although it has no end to jump to.
  EXPECT_EQ(tweens.KillAll(true), 2);
  EXPECT_EQ(value, 3);
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenManagerTest, CapacityDoublesWithOneLogLinePerGrowth) {
  TweenManager small(4, 2);
  LogCapture log;
  // Sized up front because the getters and setters hold references to the elements. A vector that
  // grew later would leave them dangling.
  std::vector<float> values(9, 0.0f);
  auto make = [&](float& v) {
    small.To(
        &v, [&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1.0f);
  };
  for (int i = 0; i < 8; ++i) make(values[static_cast<std::size_t>(i)]);
  // Room for 4 becomes 8 with the fifth tween, and the sixth to eighth fit. The ninth causes the
  // second growth.
  EXPECT_EQ(log.Count("tween capacity"), 1);
  EXPECT_EQ(small.TweenCapacity(), 8);
  make(values[8]);
  EXPECT_EQ(log.Count("tween capacity"), 2);
  small.CreateSequence();
  small.CreateSequence();
  EXPECT_EQ(log.Count("sequence capacity"), 0);
  small.CreateSequence();
  EXPECT_EQ(log.Count("sequence capacity"), 1);
  // Nine tweens and three sequences: empty sequences count as active too.
  EXPECT_EQ(small.ActiveCount(), 12);
  small.Update(1.0f, 1.0f);
  // Tweens made before a growth must keep their callbacks and progress, so all nine values have to
  // arrive.
  for (float v : values) EXPECT_EQ(v, 1.0f);
}

TEST_F(TweenManagerTest, DefaultCapacity) {
  EXPECT_EQ(tweens.TweenCapacity(), 350);
  EXPECT_EQ(tweens.SequenceCapacity(), 50);
}

TEST_F(TweenManagerTest, SlotsAreReusedWithoutGrowing) {
  LogCapture log;
  for (int round = 0; round < 5; ++round) {
    // Each round fills the default capacity of 350 exactly and finishes within one frame. A single
    // slot not given back would force a growth in the next round and log a line.
    for (int i = 0; i < 350; ++i) FloatTo(1, 0.25f);
    Step();
  }
  EXPECT_EQ(log.Count("capacity"), 0);
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

}  // namespace
}  // namespace eng
