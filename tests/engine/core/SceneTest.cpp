/*
 * Checks scene changes and prefab creation by building small scenes from registered lambdas and
 * reading back what they leave in the engine and in a shared log. A scene or prefab is registered
 * under a name first and then asked for by that name. A plain load made outside a frame takes
 * effect before the call returns, while one asked for from Update or Awake is put off. Recorder
 * components append lines such as "one.OnDestroy", so the order of the log is the order of the
 * callbacks.
 */
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

#include "CoreTestScene.h"

namespace {

using coretest::Recorder;

TEST(SceneManager, ReplaceAdditiveAndSurvivors) {
  // Declared before the engine so that it is destroyed after it: the components are handed a
  // pointer to this vector, and callbacks run while the engine is torn down may still write to it.
  std::vector<std::string> log;
  eng::Engine e;
  e.scenes().Register("one", [&](eng::Scene& s) { s.CreateObject("thing1")->AddComponent<Recorder>(&log, "one"); });
  e.scenes().Register("two", [&](eng::Scene& s) { s.CreateObject("thing2"); });
  e.scenes().Register("audio", [&](eng::Scene& s) { s.CreateObject("music"); });
  eng::LogCapture logs;
  EXPECT_FALSE(e.scenes().LoadScene("nope"));
  EXPECT_TRUE(logs.Contains("nope"));

  e.scenes().LoadScene("one");
  auto* root = e.CreateObject("root");
  e.DontDestroyOnLoad(root);
  e.scenes().LoadScene("audio", eng::LoadSceneMode::Additive);
  EXPECT_EQ(e.scenes().activeScene()->name(), "one");
  EXPECT_NE(e.Find("music"), nullptr);

  // Inside a frame the change waits for the frame's end.
  class Changer : public eng::Component {
   public:
    void Update() override {
      if (!asked) {
        asked = true;
        engine().scenes().LoadScene("two");
        EXPECT_EQ(engine().scenes().activeScene()->name(), "one");
      }
    }
    bool asked = false;
  };
  // The object that asks for the change lives in the scene being replaced, so switching at once
  // would destroy it in the middle of its own Update.
  e.scenes().activeScene()->CreateObject("changer")->AddComponent<Changer>();
  e.Frame(1.0 / 60);
  EXPECT_EQ(e.scenes().activeScene()->name(), "two");
  EXPECT_EQ(e.Find("thing1"), nullptr);
  EXPECT_EQ(e.Find("music"), nullptr) << "a replacing load unloads additive scenes too";
  EXPECT_EQ(e.Find("root"), root) << "objects kept across scene changes survive";
  EXPECT_EQ(log.back(), "one.OnDestroy");
}

TEST(SceneManager, BackgroundLoadHoldsActivation) {
  eng::Engine e;
  e.scenes().Register("a", [](eng::Scene& s) { s.CreateObject("A"); });
  e.scenes().Register("b", [](eng::Scene& s) { s.CreateObject("B"); });
  e.scenes().LoadScene("a");
  auto op = e.scenes().LoadSceneAsync("b");
  ASSERT_TRUE(op);
  // Holding activation back parks the load: progress climbs without ever dropping, rests at 0.9
  // after the 30 frames, and "a" stays active. Once activation is allowed, a single frame takes it
  // to 1.0 and swaps the scenes.
  op->allowSceneActivation = false;
  float last = 0;
  for (int i = 0; i < 30; ++i) {
    e.Frame(1.0 / 60);
    EXPECT_GE(op->progress, last);
    last = op->progress;
  }
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_FALSE(op->isDone);
  EXPECT_EQ(e.scenes().activeScene()->name(), "a");
  op->allowSceneActivation = true;
  e.Frame(1.0 / 60);
  EXPECT_TRUE(op->isDone);
  EXPECT_FLOAT_EQ(op->progress, 1.0f);
  EXPECT_EQ(e.scenes().activeScene()->name(), "b");
  EXPECT_NE(e.Find("B"), nullptr);
}

// Moves straight on to another scene as soon as it wakes.
class LoadsOnAwake : public eng::Component {
 public:
  explicit LoadsOnAwake(std::vector<std::string>* log) : log_(log) {}
  // Asks for the next scene while its own scene is still waking, which is the nested case the test
  // below depends on.
  void Awake() override { engine().scenes().LoadScene("menu"); }
  void OnDestroy() override { log_->push_back("boot gone"); }

 private:
  // Not owned; the vector has to outlive the component, because OnDestroy writes to it.
  std::vector<std::string>* log_;
};

TEST(SceneManager, LoadAskedWhileAnotherSceneWakesFollowsIt) {
  std::vector<std::string> log;
  eng::Engine e;
  e.scenes().Register("boot", [&](eng::Scene& s) {
    s.CreateObject("first")->AddComponent<LoadsOnAwake>(&log);
    s.CreateObject("second")->AddComponent<Recorder>(&log, "second");
  });
  e.scenes().Register("menu", [&](eng::Scene& s) { s.CreateObject("menu")->AddComponent<Recorder>(&log, "menu"); });
  e.scenes().LoadScene("boot");
  // The boot scene wakes whole, then goes, before the menu comes in.
  EXPECT_EQ(log, (std::vector<std::string>{"second.Awake", "second.OnEnable", "boot gone", "second.OnDisable",
                                           "second.OnDestroy", "menu.Awake", "menu.OnEnable"}));
  ASSERT_NE(e.scenes().activeScene(), nullptr);
  EXPECT_EQ(e.scenes().activeScene()->name(), "menu");
  EXPECT_EQ(e.scenes().loadedScenes().size(), 1u);
}

TEST(Prefabs, InstantiateBuildsWholeThenWakes) {
  std::vector<std::string> log;
  eng::Engine e;
  e.scenes().Register("s", [](eng::Scene&) {});
  e.scenes().LoadScene("s");
  e.prefabs().Register("Prefabs/form", [&](eng::Scene& s, eng::Transform* parent) {
    auto* g = s.CreateObject("form", parent);
    g->AddComponent<Recorder>(&log, "form");
    s.CreateObject("btOk", &g->transform())->AddComponent<Recorder>(&log, "ok");
    // Still empty although both recorders have been added, which shows that Awake is held back
    // until the builder has returned the whole tree.
    EXPECT_TRUE(log.empty());
    return g;
  });
  auto* holder = e.CreateObject("holder");
  auto* g = e.Instantiate("Prefabs/form", {10, 20, 0}, {}, &holder->transform());
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->transform().parent(), &holder->transform());
  EXPECT_EQ(g->transform().position(), (eng::Vec3{10, 20, 0}));
  // The parent gets both of its callbacks before the child gets its first.
  EXPECT_EQ(log, (std::vector<std::string>{"form.Awake", "form.OnEnable", "ok.Awake", "ok.OnEnable"}));
  eng::LogCapture logs;
  EXPECT_EQ(e.Instantiate("Prefabs/none"), nullptr);
  EXPECT_TRUE(logs.Contains("Prefabs/none"));
}

}  // namespace
