/*
 * Runs whole scripts against a small scene and checks what the objects in it notice. SetUp builds
 * boxes that each carry a Recorder, and Run passes a script to the test driver and collects its
 * report. Clicks, keys and text go through the engine's own input and event system, so tests
 * compare the recorded events, the pass and fail counts and the report text. Recorded events pile
 * up over several runs of a test, while the report starts afresh with each.
 */
#include "engine/script/ScriptRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/AudioManager.h"
#include "engine/core/Camera.h"
#include "engine/core/Physics2D.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Random.h"
#include "support/TestDriver.h"

namespace eng {
namespace {

// Writes every pointer event and key it sees to a shared list, as
// "name:event".
class Recorder : public Component {
 public:
  // The list belongs to the fixture and is shared by the boxes, so their events stand in the order
  // they happened.
  explicit Recorder(std::vector<std::string>& events) : events_(events) {}
  bool HandlesPointer() const override { return true; }
  void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
  void OnPointerExit(const PointerEvent&) override { Note("exit"); }
  void OnPointerDown(const PointerEvent& e) override {
    // The button number becomes part of the event, so pressing button 0 reads "down0".
    Note("down" + std::to_string(e.button));
    downAt = e.position;
  }
  void OnPointerUp(const PointerEvent&) override { Note("up"); }
  // Also writes a log line and plays a sound named after the object, such as "leftSound", which
  // gives expect-log and expect-sound something to find.
  void OnPointerClick(const PointerEvent&) override {
    Note("click");
    Log::Info(gameObject().name() + " was clicked");
    engine().audio().Play(gameObject().name() + "Sound");
  }
  void Update() override {
    Input& in = engine().input();
    // Asks for the down and up edges, not for the held state, so a key held over many frames is
    // noted once.
    for (const char* key : {"Escape", "Left Ctrl"}) {
      if (in.GetKeyDown(key)) Note(std::string("keydown ") + key);
      if (in.GetKeyUp(key)) Note(std::string("keyup ") + key);
    }
    if (!in.inputString().empty()) Note("text " + in.inputString());
  }
  Vec2 downAt;

 private:
  void Note(const std::string& what) { events_.push_back(gameObject().name() + ":" + what); }
  std::vector<std::string>& events_;
};

class ScriptRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    driver.Build([this](Scene& s) {
      GameObject* cam = s.CreateObject("Main Camera");
      cam->SetTag("MainCamera");
      cam->AddComponent<Camera>();
      left = Box(s, "left", {-200, 0, 0}, 0);
      // Boxes are 100 wide: this one spans x 150 to 250 and the cover at 230 spans 180 to 280, so
      // the centre at 200, where a click aims, lies under the cover.
      right = Box(s, "right", {200, 0, 0}, 0);
      // Covers the right half of `right`, drawn above it.
      cover = Box(s, "cover", {230, 0, 0}, 5);
      // Beyond the right edge of the view.
      Box(s, "far", {2000, 0, 0}, 0);
      // Two boxes are named ok, under different parents, so that a bare name is ambiguous and a
      // path is not.
      GameObject* panel = s.CreateObject("Panel");
      Box(s, "ok", {0, 200, 0}, 0, &panel->transform());
      GameObject* other = s.CreateObject("Other");
      Box(s, "ok", {0, -200, 0}, 0, &other->transform());
      // Active objects only may match a selector; this one is there to be passed over.
      GameObject* hidden = Box(s, "hidden", {0, 300, 0}, 0);
      hidden->SetActive(false);
      // There is no okSound in the group, so clicking ok adds nothing to the sounds played.
      s.engine().audio().AddGroup("test", {"leftSound", "rightSound", "coverSound"});
    });
  }

  // Builds a box whose sprite and collider have the same size, so what is seen is what can be hit;
  // the sorting order settles which of two overlapping boxes gets the pointer. The position is set
  // after parenting and in world space, so the parent does not shift it.
  GameObject* Box(Scene& s, std::string name, Vec3 at, int order, Transform* parent = nullptr) {
    GameObject* g = s.CreateObject(std::move(name), parent);
    g->transform().SetPosition(at);
    auto* sprite = g->AddComponent<SpriteRenderer>();
    sprite->SetSize({100, 100});
    sprite->sortingOrder = order;
    g->AddComponent<BoxCollider2D>()->size = {100, 100};
    g->AddComponent<Recorder>(events);
    return g;
  }

  // Empties the report first, so that a test reads only the latest run. The events are left alone;
  // a test that needs a clean list clears it itself.
  ScriptResult Run(const std::string& source) {
    report.str("");
    return driver.RunScript(source, &report);
  }

  // Returns one object's events in order, without the name: "left:down0" becomes "down0". The
  // colon belongs to the match, so a longer name with the same beginning is not taken in.
  std::vector<std::string> EventsOf(const std::string& name) const {
    std::vector<std::string> out;
    for (const auto& e : events)
      if (e.starts_with(name + ":")) out.push_back(e.substr(name.size() + 1));
    return out;
  }

  test::TestDriver driver;
  std::vector<std::string> events;
  std::ostringstream report;
  GameObject* left = nullptr;
  GameObject* right = nullptr;
  GameObject* cover = nullptr;
};

using Strings = std::vector<std::string>;

TEST_F(ScriptRunnerTest, ClickReachesTheColliderThroughTheEventSystem) {
  ScriptResult r = Run("click left\n");
  EXPECT_TRUE(r.ok()) << report.str();
  // The pointer arrives before it presses, as it would with a real mouse.
  EXPECT_EQ(EventsOf("left"), (Strings{"enter", "down0", "up", "click"}));
  // The click aims at the object's centre as the camera projects it, and the pointer stays there
  // afterwards.
  Vec2 expected = driver.engine().mainCamera()->WorldToScreenPoint(left->transform().position());
  EXPECT_FLOAT_EQ(driver.engine().input().mousePosition().x, expected.x);
  EXPECT_FLOAT_EQ(driver.engine().input().mousePosition().y, expected.y);
  // Only expectations count as passed; a click that works adds nothing.
  EXPECT_EQ(report.str(), "0 passed, 0 failed\n");
}

TEST_F(ScriptRunnerTest, AClickFailsWhereAPlayerCouldNotClick) {
  struct Case {
    const char* target;
    const char* why;
  };
  // The centre of `right` lies under `cover`; `far` is off the screen.
  for (const Case& c : {Case{"right", "the pointer there goes to 'cover'"}, Case{"far", "is outside the view"}}) {
    // Events pile up between runs, so the earlier case must not be seen by this one.
    events.clear();
    ScriptResult r = Run("click " + std::string(c.target) + "\n");
    EXPECT_EQ(r.failed, 1) << c.target;
    EXPECT_NE(report.str().find(c.why), std::string::npos) << report.str();
    EXPECT_TRUE(EventsOf(c.target).empty()) << c.target;
    EXPECT_TRUE(EventsOf("cover").empty()) << "nothing else is clicked in its place";
  }
  EXPECT_TRUE(Run("click cover\n").ok()) << report.str();
  // Starting with "enter" shows that the refused click on right had not already moved the pointer
  // onto the cover.
  EXPECT_EQ(EventsOf("cover"), (Strings{"enter", "down0", "up", "click"}));
}

TEST_F(ScriptRunnerTest, HoverSendsEnterAndExit) {
  ScriptResult r =
      Run("hover left\n"
          "expect hovered == left\n"
          "hover ok\n"
          "expect hovered == ok\n");
  EXPECT_TRUE(r.ok()) << report.str();
  // Only the two expect lines count; the hovers do not.
  EXPECT_EQ(r.passed, 2);
  EXPECT_EQ(EventsOf("left"), (Strings{"enter", "exit"}));
  EXPECT_EQ(EventsOf("ok"), (Strings{"enter"}));
}

TEST_F(ScriptRunnerTest, DownAndUpDragThePointerFromOneObjectToAnother) {
  ScriptResult r =
      Run("down left\n"
          "expect hovered == left\n"
          "up ok\n"
          "expect hovered == ok\n");
  EXPECT_TRUE(r.ok()) << report.str();
  // The press stays with `left`, which hears the release; `ok` only sees the pointer arrive.
  EXPECT_EQ(EventsOf("left"), (Strings{"enter", "down0", "exit", "up"}));
  EXPECT_EQ(EventsOf("ok"), (Strings{"enter"}));
  // The up command has let go of the button and not merely moved the pointer.
  EXPECT_FALSE(driver.engine().input().GetMouseButton(0));
}

TEST_F(ScriptRunnerTest, FramesAndWaitAdvanceTheVirtualClock) {
  const Time& t = driver.engine().time();
  // Counted from here because building the scene may already have run frames.
  int64_t frame0 = t.frameCount;
  double time0 = t.time;
  Run("frames 12\n");
  EXPECT_EQ(t.frameCount - frame0, 12);
  EXPECT_NEAR(t.time - time0, 12.0 / 60.0, 1e-9);

  // A wait is rounded up to whole frames at 60 a second: 0.01 s is 0.6 of a frame and runs 1, 0.02
  // s is 1.2 and runs 2, and 0 runs none.
  struct Case {
    const char* line;
    int64_t frames;
  };
  for (const Case& c :
       {Case{"wait 0.5", 30}, Case{"wait 1", 60}, Case{"wait 0.01", 1}, Case{"wait 0", 0}, Case{"wait 0.02", 2}}) {
    frame0 = t.frameCount;
    time0 = t.time;
    Run(std::string(c.line) + "\n");
    EXPECT_EQ(t.frameCount - frame0, c.frames) << c.line;
    // Time moves by the frames actually run, not by the seconds asked for: after "wait 0.02" it is
    // 2/60 s further on.
    EXPECT_NEAR(t.time - time0, static_cast<double>(c.frames) / 60.0, 1e-9) << c.line;
  }
}

TEST_F(ScriptRunnerTest, FailedExpectationIsCountedAndReportedWithItsLine) {
  ScriptResult r =
      Run("# two checks\n"
          "click left\n"
          "expect scene == test\n"
          "\n"
          "expect frame < 2\n");
  EXPECT_EQ(r.passed, 1);
  EXPECT_EQ(r.failed, 1);
  ASSERT_EQ(r.failures.size(), 1u);
  EXPECT_EQ(r.failures[0], "line 5: expect frame < 2: frame is \"3\"");
  EXPECT_EQ(report.str(), "FAIL line 5: expect frame < 2: frame is \"3\"\n1 passed, 1 failed\n");
}

TEST_F(ScriptRunnerTest, UnknownCommandsProbesAndSelectorsFailAndTheRunGoesOn) {
  ScriptResult r =
      Run("jump left\n"
          "expect nothing.here == 1\n"
          "print nothing.here\n"
          "click nobody\n"
          "click hidden\n"
          "click pile:3\n"
          "scene nowhere\n"
          "click left\n"
          "expect scene == test\n");
  // The first seven lines fail, each for its own reason, and are counted alike whether parsing, a
  // probe, a selector or a scene name was at fault.
  EXPECT_EQ(r.failed, 7) << report.str();
  EXPECT_EQ(r.passed, 1);
  const std::string out = report.str();
  EXPECT_NE(out.find("line 1: jump left: unknown command 'jump'"), std::string::npos) << out;
  EXPECT_NE(out.find("line 2: expect nothing.here == 1: unknown probe 'nothing.here'"), std::string::npos);
  EXPECT_NE(out.find("line 4: click nobody: no active object matches 'nobody'"), std::string::npos);
  EXPECT_NE(out.find("line 5: click hidden: no active object"), std::string::npos);
  EXPECT_NE(out.find("line 6: click pile:3: unknown selector kind 'pile:'"), std::string::npos);
  EXPECT_NE(out.find("line 7: scene nowhere: unknown scene 'nowhere'"), std::string::npos);
  EXPECT_TRUE(out.ends_with("1 passed, 7 failed\n"));
  // The click after the seven failures still arrives, which shows that the run went on.
  EXPECT_EQ(EventsOf("left").back(), "click");
}

TEST_F(ScriptRunnerTest, PathsAndGameSelectorsPickTheirObject) {
  // Other/ok is the second object named ok, below the first.
  EXPECT_TRUE(Run("click Other/ok\n").ok()) << report.str();
  // The height tells the two apart: Panel/ok stands at 200 and Other/ok at -200.
  EXPECT_FLOAT_EQ(driver.engine().mainCamera()->ScreenToWorldPoint(driver.engine().input().mousePosition()).y, -200);
  EXPECT_EQ(EventsOf("ok"), (Strings{"enter", "down0", "up", "click"}));

  // A plain name is matched as it stands, while a prefix hands its function the rest of the
  // selector, so "card:7H" passes "7H". A null result means that nothing matches, and the command
  // fails.
  driver.runner().selectors().AddName("stock", [this] { return left; });
  driver.runner().selectors().AddPrefix("card:",
                                        [this](std::string_view face) { return face == "7H" ? right : nullptr; });
  ScriptResult r =
      Run("click stock\n"
          "hover card:7H\n"
          "click card:KS\n");
  // Only the unknown card fails. Hovering a covered object is allowed, unlike clicking one, and
  // the pointer then rests on whatever lies on top.
  EXPECT_EQ(r.failed, 1);
  EXPECT_NE(report.str().find("line 3: click card:KS: no active object matches 'card:KS'"), std::string::npos);
  EXPECT_EQ(EventsOf("left"), (Strings{"enter", "down0", "up", "click", "exit"}));
  EXPECT_EQ(driver.engine().events().hovered(), cover) << "the centre of right lies under cover";
}

TEST_F(ScriptRunnerTest, FirstActiveMatchWinsAndUiComesBeforeWorld) {
  SelectorResolver& sel = driver.runner().selectors();
  GameObject* first = sel.FindByPath("ok");
  ASSERT_NE(first, nullptr);
  // Both objects named ok are active, and the one under Panel, created first, is chosen.
  EXPECT_EQ(first->transform().parent()->gameObject().name(), "Panel");
  // The parent has to match as well; a wrong path does not fall back to the last name.
  EXPECT_EQ(sel.FindByPath("Missing/ok"), nullptr);
  EXPECT_EQ(sel.FindByPath("hidden"), nullptr);

  // A UI locator that knows only the second "ok": it now wins, at its UI point.
  GameObject* second = driver.engine().Find("Other/ok");
  sel.AddLocator(true, [second](GameObject& g) -> std::optional<Vec2> {
    if (&g == second) return Vec2{10, 20};
    return std::nullopt;
  });
  EXPECT_EQ(sel.FindByPath("ok"), second);
  ScreenTarget target;
  // Resolve returns the point the locator gave, not one projected through the camera.
  ASSERT_TRUE(sel.Resolve("ok", target));
  EXPECT_TRUE(target.ui);
  EXPECT_EQ(target.position, (Vec2{10, 20}));
}

TEST_F(ScriptRunnerTest, ClickPressesAUiButtonBeforeAWorldObjectOfTheSameName) {
  Engine& e = driver.engine();
  GameObject* canvas = e.CreateObject("HUD");
  canvas->AddComponent<Canvas>();
  GameObject* button = e.CreateObject("left", &canvas->transform());
  // Bottom-right corner, well away from every world box.
  RectTransform::Of(*button).SetFixed({1, 0}, {-20, 20}, {100, 40});
  button->AddComponent<Image>();
  int pressed = 0;
  // Counts presses through the button's own callback, so the test sees the click arrive where game
  // code would.
  button->AddComponent<Button>()->onClick.AddListener([&pressed] { ++pressed; });

  ScriptResult r = Run("click left\nclick HUD/left\nexpect hovered == left\n");
  EXPECT_TRUE(r.ok()) << report.str();
  // Two presses: the bare name and the path both lead to the button.
  EXPECT_EQ(pressed, 2);
  EXPECT_TRUE(EventsOf("left").empty()) << "the world box named left was not clicked";
  Rect rect = RectTransform::Of(*button).screenRect();
  // A UI target is clicked at the centre of its screen rectangle.
  EXPECT_EQ(e.input().mousePosition(), rect.center());
  EXPECT_TRUE(e.events().IsPointerOverUI());
}

TEST_F(ScriptRunnerTest, KeysAndTextArriveInFrames) {
  ScriptResult r =
      Run("press Escape\n"
          "hold Left Ctrl\n"
          "frames 5\n"
          "release Left Ctrl\n"
          "type hi there\n");
  EXPECT_TRUE(r.ok()) << report.str();
  // Every recorder sees the keys; follow one.
  EXPECT_EQ(EventsOf("left"),
            (Strings{"keydown Escape", "keyup Escape", "keydown Left Ctrl", "keyup Left Ctrl", "text hi there"}));
  EXPECT_FALSE(driver.engine().input().GetKey("Left Ctrl"));
}

TEST_F(ScriptRunnerTest, ExpectLogSeesLinesWrittenDuringTheScript) {
  // Logged before the run starts, so the last check must not find it.
  Log::Info("before the script");
  ScriptResult r =
      Run("expect-log left was clicked\n"
          "click left\n"
          "expect-log left was clicked\n"
          "expect-log before the script\n");
  // Only the check after the click passes: expect-log looks back over the run so far and does not
  // wait for a line still to come.
  EXPECT_EQ(r.passed, 1);
  EXPECT_EQ(r.failed, 2);
  EXPECT_NE(report.str().find("FAIL line 1:"), std::string::npos);
  EXPECT_NE(report.str().find("FAIL line 4:"), std::string::npos);
}

TEST_F(ScriptRunnerTest, ExpectSoundLooksSinceThePreviousCheck) {
  ScriptResult r =
      Run("click left\n"
          "click ok\n"
          "expect-sound leftSound\n"
          "expect-sound leftSound\n"
          "click left\n"
          "expect-sound leftSound\n");
  // Each check uses up the sounds before it. The first finds leftSound, the second finds nothing
  // new, and the third passes thanks to the second click.
  EXPECT_EQ(r.passed, 2) << report.str();
  EXPECT_EQ(r.failed, 1);
  EXPECT_NE(report.str().find("FAIL line 4: expect-sound leftSound: sounds played since the last check: none"),
            std::string::npos)
      << report.str();
  // The driver's own list is not emptied by the checks and keeps both plays.
  EXPECT_EQ(driver.sounds(), (Strings{"leftSound", "leftSound"}));
}

TEST_F(ScriptRunnerTest, NotedSoundsCountLikeRecordedOnes) {
  // A sound noted between runs belongs to neither: a run looks only at what was noted since it
  // began, and the frame in the second script makes no difference.
  driver.runner().NoteSound("fanfare");
  EXPECT_FALSE(Run("expect-sound fanfare\n").ok());
  driver.runner().NoteSound("fanfare");
  ScriptResult r = Run("frames 1\nexpect-sound fanfare\n");
  EXPECT_FALSE(r.ok()) << "noted before the script started";
}

TEST_F(ScriptRunnerTest, ScreenshotIsAWarningUntilThereIsARenderer) {
  ScriptResult r = Run("screenshot shot.png\n");
  // Without a hook the command only warns, so scripts with screenshots still pass where nothing is
  // drawn.
  EXPECT_TRUE(r.ok());
  EXPECT_TRUE(driver.Logged("screenshots need the renderer"));

  std::vector<std::string> asked;
  driver.runner().screenshotHook = [&](const std::string& file) {
    asked.push_back(file);
    // Returning false reports that the file could not be saved, which turns the command into a
    // failure.
    return file != "bad.png";
  };
  r = Run("screenshot good.png\nscreenshot bad.png\n");
  EXPECT_EQ(asked, (Strings{"good.png", "bad.png"}));
  EXPECT_EQ(r.failed, 1);
  EXPECT_NE(report.str().find("line 2: screenshot bad.png: could not save"), std::string::npos);
}

TEST_F(ScriptRunnerTest, ProvidersFeedTheDialogAndBlockedProbes) {
  // Without providers the probes have fixed answers: no dialog, and not blocked.
  EXPECT_TRUE(Run("expect dialog == \"\"\nexpect blocked == false\n").ok()) << report.str();
  driver.runner().dialogProvider = [] { return std::string("formOptions"); };
  driver.runner().blockedProvider = [] { return true; };
  EXPECT_TRUE(Run("expect dialog == formOptions\nexpect blocked == true\nprint dialog\n").ok()) << report.str();
  // The print command writes the probe's name and value into the report and does not count as a
  // check.
  EXPECT_NE(report.str().find("dialog = formOptions\n"), std::string::npos);
}

TEST_F(ScriptRunnerTest, SeedReseedsTheGenerator) {
  Run("seed 7\n");
  // The first number drawn after seeding must come out the same after seeding again with 7.
  int a = Random::Range(0, 1000000);
  Run("seed 7\n");
  EXPECT_EQ(Random::Range(0, 1000000), a);
}

TEST_F(ScriptRunnerTest, SceneLoadsByName) {
  int built = 0;
  driver.engine().scenes().Register("second", [&built](Scene& s) {
    ++built;
    s.CreateObject("thing");
  });
  // The load is finished before the next line runs, so the probe already names the new scene.
  ScriptResult r = Run("scene second\nexpect scene == second\n");
  EXPECT_TRUE(r.ok()) << report.str();
  EXPECT_EQ(built, 1);
  // Loading replaces the old scene, and its objects are gone.
  EXPECT_EQ(driver.Find("left"), nullptr);
}

TEST_F(ScriptRunnerTest, StopsWhenTheGameQuits) {
  ScriptResult r = Run("frames 1\nexpect scene == test\n");
  EXPECT_TRUE(r.ok());
  driver.engine().Quit();
  r = Run("frames 1\nexpect scene == test\n");
  // The first line after the quit fails and ends the run; the expectation behind it is neither run
  // nor counted.
  EXPECT_EQ(r.failed, 1);
  EXPECT_EQ(r.passed, 0);
  EXPECT_NE(report.str().find("line 1: frames 1: the game quit before this line"), std::string::npos);
}

TEST(ScriptRunnerFileTest, WhatIsNotAReadableScriptFileIsAFailure) {
  test::TestDriver driver;
  const std::filesystem::path folder = driver.dataDir() / "scripts";
  // A folder exists on disk but cannot be read as a script, so it needs its own reason, apart from
  // that of a missing path.
  std::filesystem::create_directories(folder);
  for (const auto& [path, reason] :
       {std::pair{driver.dataDir() / "missing.txt", "cannot open"}, std::pair{folder, "not a regular file"}}) {
    SCOPED_TRACE(path);
    std::ostringstream out;
    ScriptResult r = driver.runner().RunFile(path.string(), out);
    // A script that cannot be read counts as one failure and still gets the closing summary, so a
    // run without checks is not mistaken for a good one.
    EXPECT_EQ(r.failed, 1);
    EXPECT_NE(out.str().find(reason), std::string::npos) << out.str();
    EXPECT_TRUE(out.str().ends_with("0 passed, 1 failed\n"));
  }
}

}  // namespace
}  // namespace eng
