/*
 * Checks when coroutine routines and delayed calls run, by stepping a test engine a known number
 * of frames and reading what they recorded. A Steps component owns the routines, and the small
 * coroutines note a frame number or bump a counter around their suspension points. The tests start
 * a routine, advance the scene with Frames and compare the record with frame numbers worked out at
 * 60 frames per second. Later tests disable, deactivate or destroy the owner in between, to pin
 * down what ends a routine or a delayed call.
 */
#include "engine/core/Routine.h"

#include <gtest/gtest.h>

#include "CoreTestScene.h"

namespace {

using coretest::EngineWithScene;

// Records the frame on which each step of a routine ran.
class Steps : public eng::Component {
 public:
  std::vector<int64_t> frames;
  // Before the first frame has run the count is already 0, so a mark made at start and one made
  // during frame 0 both record 0.
  void Mark() { frames.push_back(engine().time().frameCount); }
};

eng::Routine WaitSeconds(Steps* s, double seconds) {
  s->Mark();
  co_await eng::Wait(seconds);
  s->Mark();
}

TEST(Routine, RunsToFirstWaitAtOnceAndResumesOnTheRightFrame) {
  // Started before the first frame (time 0), a wait resumes on the first
  // frame whose time has reached it; frame f ends at (f + 1) / 60 s.
  struct Case {
    double seconds;
    int64_t resumeFrame;
  } cases[] = {{0, 0}, {0.01, 0}, {1.0 / 60, 0}, {0.02, 1}, {0.5, 29}, {1.0, 59}};
  // Worked example: 0.5 s is 30 frames, and frame 29 is the one that ends at 30 / 60 s. A wait of
  // 0.02 s is longer than frame 0 (0.0167 s), so it falls to frame 1.
  for (auto c : cases) {
    EngineWithScene w;
    auto* s = w.Create("s")->AddComponent<Steps>();
    s->StartRoutine(WaitSeconds(s, c.seconds));
    ASSERT_EQ(s->frames.size(), 1u) << "runs up to its first wait when started";
    EXPECT_EQ(s->frames[0], 0);
    w.Frames(100);
    ASSERT_EQ(s->frames.size(), 2u);
    EXPECT_EQ(s->frames[1], c.resumeFrame) << "wait " << c.seconds;
  }
}

// Starts its routine from Update of frame 0.
class StartsInUpdate : public Steps {
 public:
  double seconds = 0;
  void Update() override {
    // Update runs again on later frames; the flag keeps a second routine from adding marks and
    // upsetting the expected count of two.
    if (!started) {
      started = true;
      StartRoutine(WaitSeconds(this, seconds));
    }
  }
  bool started = false;
};

TEST(Routine, WaitStartedInAFrameCountsFromItsEnd) {
  struct Case {
    double seconds;
    int64_t resumeFrame;
  } cases[] = {{0, 1}, {0.5, 30}, {0.51, 31}};
  for (auto c : cases) {
    EngineWithScene w;
    auto* s = w.Create("s")->AddComponent<StartsInUpdate>();
    s->seconds = c.seconds;
    w.Frames(60);
    ASSERT_EQ(s->frames.size(), 2u);
    EXPECT_EQ(s->frames[0], 0);
    EXPECT_EQ(s->frames[1], c.resumeFrame) << "wait " << c.seconds;
  }
}

eng::Routine Mixed(Steps* s, std::vector<std::string>* what) {
  co_await eng::NextFrame();
  what->push_back("next:" + std::to_string(s->engine().time().frameCount));
  co_await eng::WaitFixed();
  what->push_back("fixed:" + std::to_string(s->engine().time().fixedPassCount));
  co_await eng::WaitRealtime(0.1);
  what->push_back("real:" + std::to_string(s->engine().time().frameCount));
  co_await eng::WaitEndOfFrame();
  what->push_back("eof");
}

TEST(Routine, OtherWaitKinds) {
  EngineWithScene w;
  auto* s = w.Create("s")->AddComponent<Steps>();
  std::vector<std::string> what;
  s->StartRoutine(Mixed(s, &what));
  w.engine.time().timeScale = 0.5f;  // real-time waits ignore it
  w.Frames(20);
  // Frame 0 is the next frame. At half speed the first fixed pass comes when
  // game time reaches 0.02 s (frame 2); 0.1 s of real time after frame 2
  // (0.05 s) is frame 8; the end of that same frame follows.
  EXPECT_EQ(what, (std::vector<std::string>{"next:0", "fixed:1", "real:8", "eof"}));
}

TEST(Routine, TimeScaleZeroHoldsGameTimeWaits) {
  EngineWithScene w;
  auto* s = w.Create("s")->AddComponent<Steps>();
  s->StartRoutine(WaitSeconds(s, 0.1));
  w.engine.time().timeScale = 0;
  w.Frames(60);
  EXPECT_EQ(s->frames.size(), 1u);
  w.engine.time().timeScale = 1;
  // Six frames are exactly the 0.1 s asked for, so the 60 frames at scale zero must have added
  // nothing to the wait.
  w.Frames(6);
  EXPECT_EQ(s->frames.size(), 2u);
}

eng::Routine Inner(Steps*, int* stage) {
  *stage = 1;
  co_await eng::Wait(0.05);
  *stage = 2;
}
eng::Routine Outer(Steps* s, int* stage) {
  // Awaiting another routine runs it at once up to its own first wait, and the outer one goes on
  // only after the inner one has finished.
  co_await Inner(s, stage);
  *stage = 3;
  co_await eng::WaitUntil([stage] { return *stage == 4; });
  *stage = 5;
}

TEST(Routine, NestedRoutinesAndWaitUntil) {
  EngineWithScene w;
  auto* s = w.Create("s")->AddComponent<Steps>();
  int stage = 0;
  s->StartRoutine(Outer(s, &stage));
  EXPECT_EQ(stage, 1);
  // Three frames make up the inner wait of 0.05 s. Stage 2 is never seen from outside, because the
  // outer routine resumes in the same frame and sets 3.
  w.Frames(3);
  EXPECT_EQ(stage, 3);
  w.Frames(5);
  EXPECT_EQ(stage, 3);
  stage = 4;
  // The condition is tested again in the next frame, so a single frame is enough to see the 4 and
  // finish both routines.
  w.Frames(1);
  EXPECT_EQ(stage, 5);
  EXPECT_EQ(w.engine.runningRoutineCount(), 0u);
}

eng::Routine Forever(int* ticks) {
  for (;;) {
    ++*ticks;
    co_await eng::NextFrame();
  }
}

TEST(Routine, StoppedByDeactivationAndDestructionButNotByDisabling) {
  EngineWithScene w;
  auto* g = w.Create("g");
  auto* s = g->AddComponent<Steps>();
  int ticks = 0;
  s->StartRoutine(Forever(&ticks));
  w.Frames(3);
  // One tick comes from starting the routine and three from the frames.
  EXPECT_EQ(ticks, 4);
  s->SetEnabled(false);
  w.Frames(2);
  EXPECT_EQ(ticks, 6) << "disabling the component keeps its routines";
  g->SetActive(false);
  w.Frames(2);
  EXPECT_EQ(ticks, 6) << "deactivating the object stops them";
  g->SetActive(true);
  EXPECT_TRUE(s->StartRoutine(Forever(&ticks))) << "a disabled component on an active object may run routines";
}

TEST(Routine, CannotStartOnInactiveObjectAndStopsOnDestroy) {
  EngineWithScene w;
  eng::LogCapture logs;
  auto* g = w.Create("g");
  auto* s = g->AddComponent<Steps>();
  g->SetActive(false);
  int ticks = 0;
  EXPECT_FALSE(s->StartRoutine(Forever(&ticks)));
  EXPECT_EQ(ticks, 0);
  EXPECT_TRUE(logs.Contains("inactive"));
  g->SetActive(true);
  // The handle tests true once a routine has started, and stopping through it leaves the one tick
  // made at the start. The second start below adds another, hence 2 at the end.
  auto h = s->StartRoutine(Forever(&ticks));
  EXPECT_TRUE(h);
  s->StopRoutine(h);
  w.Frames(2);
  EXPECT_EQ(ticks, 1);
  s->StartRoutine(Forever(&ticks));
  w.engine.Destroy(g);
  w.Frames(2);
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(w.engine.runningRoutineCount(), 0u);
}

// Deactivating the owner from within cannot cut the routine off in mid-run: the first increment
// still happens, the second after the next suspension does not.
eng::Routine StopsItself(Steps* s, int* after) {
  co_await eng::NextFrame();
  s->gameObject().SetActive(false);
  ++*after;  // runs on to its next wait, then is gone
  co_await eng::NextFrame();
  ++*after;
}

TEST(Routine, DeactivatingItsOwnObjectFromInsideEndsIt) {
  EngineWithScene w;
  auto* s = w.Create("g")->AddComponent<Steps>();
  int after = 0;
  s->StartRoutine(StopsItself(s, &after));
  w.Frames(5);
  EXPECT_EQ(after, 1);
  EXPECT_EQ(w.engine.runningRoutineCount(), 0u);
}

eng::Routine DestroysItsOwner(Steps* s, int* after) {
  s->engine().Destroy(&s->gameObject());
  ++*after;
  co_await eng::NextFrame();
  ++*after;
}

TEST(Routine, DestroyingItsOwnerBetweenFramesWaitsUntilItSuspends) {
  EngineWithScene w;
  auto* g = w.Create("g");
  eng::Ref<eng::GameObject> ref(g);
  auto* s = g->AddComponent<Steps>();
  int after = 0;
  s->StartRoutine(DestroysItsOwner(s, &after));
  // Called between frames, Destroy clears references to the object at once, even though the
  // routine that called it was still running at that moment.
  EXPECT_FALSE(ref);
  EXPECT_EQ(after, 1);
  w.Frames(2);
  EXPECT_EQ(after, 1);
  EXPECT_EQ(w.engine.runningRoutineCount(), 0u);
}

TEST(Invoke, RunsAfterItsDelayAndCanBeCancelled) {
  EngineWithScene w;
  auto* s = w.Create("g")->AddComponent<Steps>();
  std::vector<int64_t> ran;
  s->Invoke([&] { ran.push_back(w.engine.time().frameCount); }, 0.5f, "a");
  s->Invoke([&] { ran.push_back(-1); }, 0.1f, "b");
  // A negative delay is accepted and the call comes before the one due at 0.5 s, so -2 is first in
  // the list.
  s->Invoke([&] { ran.push_back(-2); }, -3.0f);
  EXPECT_TRUE(s->IsInvoking("b"));
  s->CancelInvoke("b");
  EXPECT_FALSE(s->IsInvoking("b"));
  w.Frames(40);
  EXPECT_EQ(ran, (std::vector<int64_t>{-2, 29}));
  int reps = 0;
  s->InvokeRepeating([&] { ++reps; }, 0.1f, 0.2f, "rep");
  w.Frames(60);  // at 0.1, 0.3, 0.5, 0.7, 0.9 s after the call
  EXPECT_EQ(reps, 5);
  // Without a name this cancels the component's calls whatever they were called, the repeating one
  // included.
  s->CancelInvoke();
  w.Frames(60);
  EXPECT_EQ(reps, 5);
}

// Like its routines, a deactivated object's delayed calls end, and an
// inactive object takes none; a disabled component keeps them.
TEST(Invoke, AnInactiveObjectGetsNoDelayedCalls) {
  EngineWithScene w;
  eng::GameObject* g = w.Create("g");
  auto* s = g->AddComponent<Steps>();
  int ran = 0;
  s->Invoke([&] { ++ran; }, 0.1f);
  g->SetActive(false);
  s->Invoke([&] { ++ran; }, 0.1f);
  // Neither call is pending: deactivation dropped the first, and the second was turned down
  // because the object was already inactive.
  EXPECT_FALSE(s->IsInvoking());
  g->SetActive(true);
  w.Frames(20);
  EXPECT_EQ(ran, 0);
  s->Invoke([&] { ++ran; }, 0.1f);
  s->SetEnabled(false);
  w.Frames(20);
  EXPECT_EQ(ran, 1);
}

}  // namespace
