/*
 * Exercises UIEvent on its own, then a Button under a simulated pointer. Each Button test builds a
 * fresh scene, moves and presses the pointer through the scene helpers, and reads the effect back
 * from a click counter, the selectable state or the image tint. Clicks reach the counter through
 * onClick, whether they come from the pointer or from Press(). Interactability comes both from the
 * button itself and from groups above it, so the tests switch each in turn.
 */
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/CanvasGroup.h"

namespace {

using eng::Button;
using eng::Color;
using eng::Selectable;
using eng::Vec2;

// Members are built in declaration order, so the canvas must stay ahead of the images and each
// image ahead of its button. The images span x -100..100 and 200..400, so no point hits both.
struct Fixture : uitest::UiScene {
  eng::Canvas* canvas = AddCanvas("Canvas");
  eng::Image* image = AddImage("btOk", canvas->transform(), {}, {200, 80});
  Button* button = image->gameObject().AddComponent<Button>();
  eng::Image* otherImage = AddImage("btOther", canvas->transform(), {300, 0}, {200, 80});
  Button* other = otherImage->gameObject().AddComponent<Button>();
  int clicks = 0;
  Fixture() {
    // The listener keeps the fixture's address, so a Fixture must stay where it was built and not
    // be copied or moved.
    button->onClick.AddListener([this] { ++clicks; });
  }
};

const Vec2 kOn = uitest::Screen({0, 0});
const Vec2 kOther = uitest::Screen({300, 0});
const Vec2 kNowhere = uitest::Screen({0, 300});

TEST(UIEvent, LayoutActionsSurviveRemoveAllListeners) {
  eng::UIEvent<> e;
  std::vector<std::string> calls;
  e.AddPersistentListener([&] { calls.push_back("layout"); }, "Dialog.Close");
  auto handle = e.AddListener([&] { calls.push_back("runtime1"); });
  e.AddListener([&] { calls.push_back("runtime2"); });
  e.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"layout", "runtime1", "runtime2"}));

  calls.clear();
  // The handle takes out just its own action; the layout action and the second runtime one keep
  // their order.
  e.RemoveListener(handle);
  e.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"layout", "runtime2"}));

  calls.clear();
  e.RemoveAllListeners();
  e.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"layout"}));
  EXPECT_EQ(e.GetPersistentEventCount(), 1);
  EXPECT_EQ(e.GetPersistentMethodName(0), "Dialog.Close");
  EXPECT_EQ(e.runtimeListenerCount(), 0);
}

TEST(UIEvent, ActionsAddedOrRemovedDuringInvokeWaitForTheNextOne) {
  eng::UIEvent<int> e;
  std::vector<int> seen;
  // Declared before the first listener because that lambda captures it by reference; the real
  // handle is stored only after the second AddListener, still ahead of Invoke.
  eng::UIEvent<int>::Handle second = 0;
  e.AddListener([&](int v) {
    seen.push_back(v);
    e.RemoveListener(second);
    e.AddListener([&](int w) { seen.push_back(w * 10); });
  });
  second = e.AddListener([&](int v) { seen.push_back(-v); });
  // The first action removes the second and adds a third while the event is running. The second
  // still runs and gives -1, and the new one, which would have pushed 10, stays silent.
  e.Invoke(1);
  EXPECT_EQ(seen, (std::vector<int>{1, -1}));
}

TEST(Button, ClickNeedsPressAndReleaseOnTheSameButton) {
  struct Case {
    const char* name;
    Vec2 down, up;
    int clicks;
  };
  const Case cases[] = {
      {"same button", kOn, kOn, 1},
      {"released elsewhere", kOn, kNowhere, 0},
      {"released on another button", kOn, kOther, 0},
      {"pressed elsewhere, released on it", kNowhere, kOn, 0},
  };
  for (const Case& c : cases) {
    // A new scene for each case keeps clicks and pointer state from leaking into the next row.
    Fixture f;
    f.MoveTo(c.down);
    f.Down();
    f.MoveTo(c.up);
    f.Up();
    EXPECT_EQ(f.clicks, c.clicks) << c.name;
  }
}

TEST(Button, OnlyThePrimaryButtonClicks) {
  Fixture f;
  f.MoveTo(kOn);
  f.Down(1);
  f.Up(1);
  EXPECT_EQ(f.clicks, 0);
  f.Down(0);
  f.Up(0);
  EXPECT_EQ(f.clicks, 1);
}

TEST(Button, NotInteractableOrInANonInteractableGroupDoesNotClick) {
  Fixture f;
  f.button->SetInteractable(false);
  f.ClickAt(kOn);
  EXPECT_EQ(f.clicks, 0);
  // Press() skips the pointer but must obey the same interactable check.
  f.button->Press();
  EXPECT_EQ(f.clicks, 0);

  f.button->SetInteractable(true);
  auto* group = f.canvas->gameObject().AddComponent<eng::CanvasGroup>();
  group->interactable = false;
  // The button's own flag is true here, so the refusal comes from the group on its parent canvas.
  EXPECT_FALSE(f.button->IsInteractable());
  f.ClickAt(kOn);
  EXPECT_EQ(f.clicks, 0);
  group->interactable = true;
  f.ClickAt(kOn);
  EXPECT_EQ(f.clicks, 1);
  f.button->Press();
  EXPECT_EQ(f.clicks, 2);
}

TEST(Button, TintFollowsThePointerStates) {
  Fixture f;
  // The fixture leaves the button's colours alone, so a default ColorBlock holds the values to
  // expect.
  const Selectable::ColorBlock colors;
  f.MoveTo(kNowhere);
  EXPECT_EQ(f.button->state(), Selectable::State::Normal);
  EXPECT_EQ(f.image->tint(), colors.normal);
  f.MoveTo(kOn);
  EXPECT_EQ(f.button->state(), Selectable::State::Highlighted);
  EXPECT_EQ(f.image->tint(), colors.highlighted);
  f.Down();
  EXPECT_EQ(f.button->state(), Selectable::State::Pressed);
  EXPECT_EQ(f.image->tint(), colors.pressed);
  // The pointer is still over the button, so letting go returns to the highlighted tint and not to
  // normal.
  f.Up();
  EXPECT_EQ(f.image->tint(), colors.highlighted);
  f.button->SetInteractable(false);
  EXPECT_EQ(f.image->tint(), colors.disabled);
  // The game's own colour is kept apart from the tint.
  f.image->SetColor(Color(1, 0, 0, 1));
  EXPECT_EQ(f.image->finalColor(), Color(1, 0, 0, 1) * colors.disabled);
  // A group switching interaction off shows as disabled on the next frame.
  f.button->SetInteractable(true);
  f.canvas->gameObject().AddComponent<eng::CanvasGroup>()->interactable = false;
  // The group's flag is a plain member, written without telling the button, so a frame has to run
  // before the tint is read.
  f.Frames();
  EXPECT_EQ(f.image->tint(), colors.disabled);
}

TEST(Button, CaptionTakesTheSameTintAndLosesItWhenTheButtonGoes) {
  Fixture f;
  const Selectable::ColorBlock colors;
  eng::Image* caption = f.AddImage("caption", f.image->transform(), {}, {100, 30});
  f.button->alsoTinted.push_back(caption);
  f.button->SetInteractable(false);
  EXPECT_EQ(caption->tint(), colors.disabled) << "a disabled button's caption dims with it";
  f.button->SetInteractable(true);
  f.Frames();
  EXPECT_EQ(caption->tint(), colors.normal);
  f.button->SetEnabled(false);
  // White is the neutral factor of the tint product, so the caption is back to its own colour.
  EXPECT_EQ(caption->tint(), Color::White()) << "switching the button off leaves its graphics untinted";
}

}  // namespace
