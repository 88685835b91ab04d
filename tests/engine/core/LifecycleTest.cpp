/*
 * Pins down when components hear their callbacks: waking, starting, fixed and normal updates,
 * activation, destruction and app-wide calls. Recorders, and small components defined beside the
 * tests, write to a log that is compared with the expected order. Where destruction matters, a Ref
 * that turns false shows the moment an object is gone. Frames are stepped by hand with known
 * lengths, so fixed passes and delays fall on predictable frames.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "CoreTestScene.h"

namespace {

using coretest::EngineWithScene;
using coretest::Recorder;

// rfind with position 0 can match only at the start of the entry, so a prefix found further in
// does not count.
std::vector<std::string> Only(const std::vector<std::string>& log, const std::string& prefix) {
  std::vector<std::string> out;
  for (auto& l : log)
    if (l.rfind(prefix, 0) == 0) out.push_back(l);
  return out;
}

TEST(Lifecycle, SceneObjectsAllWakeBeforeAnyStarts) {
  std::vector<std::string> log;
  eng::Engine e;
  // This builder runs inside LoadScene, and the wakes wait until it returns. Each object then gets
  // both Awake and OnEnable before the next one wakes.
  e.scenes().Register("s", [&](eng::Scene& s) {
    s.CreateObject("a")->AddComponent<Recorder>(&log, "a");
    s.CreateObject("b")->AddComponent<Recorder>(&log, "b");
    EXPECT_TRUE(log.empty()) << "nothing wakes while the scene is being built";
  });
  e.scenes().LoadScene("s");
  EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
  e.Frame(1.0 / 60);
  // Entries 0 to 3 are the wakes; Start comes only with the first frame.
  EXPECT_EQ(log[4], "a.Start");
  EXPECT_EQ(log[5], "b.Start");
}

TEST(Lifecycle, FrameOrderWithFixedPasses) {
  std::vector<std::string> log;
  EngineWithScene w;
  w.Create("a")->AddComponent<Recorder>(&log, "a");
  // Outside a scene build AddComponent wakes the component at once, so those entries are dropped
  // here.
  log.clear();
  // 1/60 s frames and 0.02 s fixed steps: frame 0 (t=0.0167) has no fixed
  // pass, frame 1 (t=0.0333) has one, frame 5 (t=0.1) has the fifth.
  w.engine.Frame(1.0 / 60);
  EXPECT_EQ(log, (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate"}));
  log.clear();
  w.engine.Frame(1.0 / 60);
  EXPECT_EQ(log, (std::vector<std::string>{"a.FixedUpdate", "a.Update", "a.LateUpdate"}));
  for (int i = 0; i < 4; ++i) w.engine.Frame(1.0 / 60);
  EXPECT_EQ(w.engine.time().fixedPassCount, 5);
  EXPECT_EQ(w.engine.time().frameCount, 6);
  // A long frame is capped at 1/3 s of game time.
  w.engine.Frame(2.0);
  EXPECT_NEAR(w.engine.time().deltaTime, 0.3333f, 1e-6);
  EXPECT_FLOAT_EQ(w.engine.time().unscaledDeltaTime, 2.0f);
}

// The cap applies to game time, after the time scale.
TEST(Lifecycle, TheFrameTimeCapComesAfterTheTimeScale) {
  struct Case {
    double frame;
    float scale;
    float delta;
  };
  // 0.1 x 5 = 0.5 is cut to 0.3333, and 0.05 x 5 = 0.25 stays below the cap. 2.0 x 0.1 gives 0.2;
  // capping the frame before scaling would give 0.0333 instead.
  for (const Case& c : {Case{0.1, 5, 0.3333f}, Case{0.05, 5, 0.25f}, Case{2.0, 0.1f, 0.2f}, Case{1.0, 1, 0.3333f}}) {
    EngineWithScene w;
    w.engine.time().timeScale = c.scale;
    w.engine.Frame(c.frame);
    EXPECT_NEAR(w.engine.time().deltaTime, c.delta, 1e-6) << c.frame << " s at " << c.scale;
    EXPECT_NEAR(w.engine.time().time, c.delta, 1e-6);
  }
}

TEST(Lifecycle, TimeScaleZeroStopsFixedPassesButNotFrames) {
  std::vector<std::string> log;
  EngineWithScene w;
  w.Create("a")->AddComponent<Recorder>(&log, "a");
  // Game time stands still, so no fixed step ever falls due, while Update runs in each frame and
  // unscaled time goes on.
  w.engine.time().timeScale = 0;
  log.clear();
  w.Frames(10);
  EXPECT_EQ(std::count(log.begin(), log.end(), "a.FixedUpdate"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "a.Update"), 10);
  EXPECT_EQ(w.engine.time().time, 0);
  EXPECT_NEAR(w.engine.time().unscaledTime, 10.0 / 60, 1e-9);
}

// A component that creates another in its Update: the newcomer starts before
// LateUpdate of the same frame and gets no Update that frame.
class Spawner : public eng::Component {
 public:
  explicit Spawner(std::vector<std::string>* log) : log_(log) {}
  void Update() override {
    if (!done_) {
      // Set before the object is created, so that later frames create no more.
      done_ = true;
      engine().CreateObject("late")->AddComponent<Recorder>(log_, "late");
    }
  }

 private:
  std::vector<std::string>* log_;
  bool done_ = false;
};

TEST(Lifecycle, ObjectCreatedMidFrameStartsBeforeItsFirstCallback) {
  std::vector<std::string> log;
  EngineWithScene w;
  w.Create("s")->AddComponent<Spawner>(&log);
  // Awake and OnEnable come inside the Spawner's AddComponent call; Start and LateUpdate follow
  // later in the same frame.
  w.engine.Frame(1.0 / 60);
  EXPECT_EQ(log, (std::vector<std::string>{"late.Awake", "late.OnEnable", "late.Start", "late.LateUpdate"}));
}

TEST(Lifecycle, ActivationCallbacksAndInactiveAwake) {
  std::vector<std::string> log;
  EngineWithScene w;
  auto* parent = w.Create("p");
  auto* child = w.Create("c", &parent->transform());
  // With the parent off, the child is inactive too, so its new component has to wait with Awake.
  parent->SetActive(false);
  child->AddComponent<Recorder>(&log, "c");
  EXPECT_TRUE(log.empty()) << "an object that is not active does not wake";
  w.Frames(2);
  EXPECT_TRUE(log.empty());
  parent->SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
  log.clear();
  // Awake is not repeated on a second activation. The callbacks come inside SetActive, with no
  // frame in between.
  parent->SetActive(false);
  parent->SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"c.OnDisable", "c.OnEnable"}));
  // Disabling a component sends OnDisable; Start still waits for it.
  auto* r = child->GetComponent<Recorder>();
  log.clear();
  // No frame has run since the activation, so Start is still owed. The frame while disabled must
  // not bring it, and the one after enabling brings it once.
  r->SetEnabled(false);
  w.Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"c.OnDisable"}));
  r->SetEnabled(true);
  w.Frames(1);
  EXPECT_EQ(Only(log, "c.Start").size(), 1u);
}

TEST(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrame) {
  std::vector<std::string> log;
  EngineWithScene w;
  auto* g = w.Create("doomed");
  w.Create("kid", &g->transform())->AddComponent<Recorder>(&log, "kid");
  g->AddComponent<Recorder>(&log, "g");
  eng::Ref<eng::GameObject> ref(g);

  class Killer : public eng::Component {
   public:
    eng::GameObject* target = nullptr;
    std::vector<std::string>* log = nullptr;
    void Update() override {
      if (target) {
        engine().Destroy(target);
        // Cleared so that the request is made once and no later Update uses a pointer to a
        // destroyed object.
        target = nullptr;
        log->push_back("destroy asked");
      }
    }
  };
  auto* k = w.Create("killer")->AddComponent<Killer>();
  k->target = g;
  k->log = &log;
  w.Frames(1);
  // The erase has to come before the searches below, because it would invalidate their iterators.
  log.erase(std::remove_if(log.begin(), log.end(), [](auto& l) { return l.find("Start") != std::string::npos; }),
            log.end());
  // The object still got its LateUpdate after Destroy was asked.
  auto asked = std::find(log.begin(), log.end(), "destroy asked");
  ASSERT_NE(asked, log.end());
  EXPECT_NE(std::find(asked, log.end(), "g.LateUpdate"), log.end());
  EXPECT_NE(std::find(asked, log.end(), "kid.OnDestroy"), log.end());
  EXPECT_NE(std::find(asked, log.end(), "g.OnDestroy"), log.end());
  EXPECT_FALSE(ref);
  EXPECT_EQ(w.engine.Find("doomed"), nullptr);
}

TEST(Lifecycle, DelayedDestroyAndLoneComponentDestroy) {
  std::vector<std::string> log;
  EngineWithScene w;
  auto* g = w.Create("later");
  eng::Ref<eng::GameObject> ref(g);
  auto* r = g->AddComponent<Recorder>(&log, "r");
  eng::Ref<Recorder> rref(r);
  // Outside a frame Destroy acts at once, with no frame needed. Only the component goes; its
  // object stays.
  w.engine.Destroy(r);
  EXPECT_FALSE(rref);
  EXPECT_EQ(g->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(log.back(), "r.OnDestroy");
  // 0.5 s is 30 frames of 1/60 s: the object is still there after 29 and gone after one more.
  w.engine.Destroy(g, 0.5f);
  w.Frames(29);
  EXPECT_TRUE(ref);
  w.Frames(1);
  EXPECT_FALSE(ref);
}

// Takes a helper component down with it, as a cleanup in OnDestroy would;
// can destroy its own object from Update.
class DestroysHelper : public eng::Component {
 public:
  eng::Component* helper = nullptr;
  bool destroyInUpdate = false;
  void Update() override {
    if (destroyInUpdate) engine().Destroy(&gameObject());
  }
  // The helper sits on the same object, so it is already on its way out when this asks for its
  // destruction.
  void OnDestroy() override { engine().Destroy(helper); }
};

TEST(Lifecycle, ComponentDestroyAskedWhileItsObjectGoesIsDropped) {
  std::vector<std::string> log;
  // Covers both ways an object can go: at once when asked outside a frame, and at the end of the
  // frame when asked from Update.
  for (bool inFrame : {false, true}) {
    EngineWithScene w;
    log.clear();
    auto* g = w.Create("owner");
    auto* first = g->AddComponent<DestroysHelper>();
    first->helper = g->AddComponent<Recorder>(&log, "helper");
    eng::Ref<eng::GameObject> ref(g);
    if (inFrame) {
      first->destroyInUpdate = true;
      w.Frames(1);
    } else {
      w.engine.Destroy(g);
    }
    EXPECT_FALSE(ref) << inFrame;
    // A second request carried out on the helper would show as a count of 2.
    EXPECT_EQ(std::count(log.begin(), log.end(), "helper.OnDestroy"), 1) << inFrame;
  }
}

// Destroys its own object as it wakes, as a second copy of a singleton does.
class SelfDestroying : public eng::Component {
 public:
  void Awake() override { engine().Destroy(&gameObject()); }
  void OnEnable() override { enabledAfterDestroy = true; }
  bool enabledAfterDestroy = false;
};

TEST(Lifecycle, DestroyFromAwakeOutsideAFrameWaitsForTheWakeToReturn) {
  EngineWithScene w;
  auto* g = w.Create("second");
  eng::Ref<eng::GameObject> ref(g);
  // Awake runs inside this call, so the object must last until the wake has returned. It is gone
  // when AddComponent returns, and the returned pointer must not be used.
  g->AddComponent<SelfDestroying>();
  EXPECT_FALSE(ref);
  // Inside a scene build the same waits for the build to close.
  w.engine.scenes().Register("twice", [](eng::Scene& s) { s.CreateObject("x")->AddComponent<SelfDestroying>(); });
  w.engine.scenes().LoadScene("twice");
  EXPECT_EQ(w.engine.Find("x"), nullptr);
}

// Logs the app-wide callbacks; may destroy another object when it hears one.
class AppListener : public eng::Component {
 public:
  std::vector<std::string>* log = nullptr;
  eng::GameObject* destroyOnCall = nullptr;
  void OnApplicationQuit() override { Heard(); }
  void OnApplicationFocus(bool) override { Heard(); }

 private:
  void Heard() {
    // Logged before the request, so the entry is there whatever Destroy does.
    log->push_back(gameObject().name());
    if (destroyOnCall) engine().Destroy(destroyOnCall);
  }
};

TEST(Lifecycle, DestroyFromAppCallbacksWaitsForEveryListener) {
  for (bool quit : {false, true}) {
    EngineWithScene w;
    std::vector<std::string> log;
    AppListener* first = nullptr;
    for (const char* name : {"a", "b", "c"}) {
      auto* l = w.Create(name)->AddComponent<AppListener>();
      l->log = &log;
      // The listener on "a" is kept because it hears the broadcast first.
      if (!first) first = l;
    }
    eng::Ref<eng::GameObject> b(w.engine.Find("b"));
    // When "a" asks for it, "b" has not yet been called. Destroying it at once would take it out
    // of the list being walked.
    first->destroyOnCall = b.get();
    w.Frames(1);
    // Both broadcasts run outside a frame, where a Destroy would otherwise act at once.
    if (quit)
      w.engine.Quit();
    else
      w.engine.SetApplicationFocus(false);
    // b still hears the call it was due; it goes once the broadcast is over.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"})) << quit;
    EXPECT_FALSE(b) << quit;
  }
}

}  // namespace
