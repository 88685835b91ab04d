/*
 * Exercises toggles alone and in a group by building a small scene, running frames and pressing at
 * screen points as a player would. A click changes a toggle's state, which drives the mark's alpha
 * and the value listeners. In a group the change also passes through the exclusivity rule, where
 * allowSwitchOff decides whether the last one on may go off. The group picks its initial toggle
 * during a frame, so the tests run one before they click.
 */
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/ToggleGroup.h"

namespace {

using eng::Toggle;
using eng::ToggleGroup;

// The elements are 80 wide and 100 apart, so a press at one centre can't land on its neighbour.
// All listeners append to the same list, which therefore also shows the order of notifications
// across toggles.
struct Fixture : uitest::UiScene {
  eng::Canvas* canvas = AddCanvas("Canvas");
  ToggleGroup* group = canvas->gameObject().AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  std::vector<eng::Image*> marks;
  std::vector<std::string> changes;

  explicit Fixture(int count = 3, bool allowSwitchOff = false) {
    group->allowSwitchOff = allowSwitchOff;
    for (int i = 0; i < count; ++i) {
      std::string name = "t" + std::to_string(i);
      auto* image = AddImage(name, canvas->transform(), {i * 100.0f, 0}, {80, 80});
      auto* t = image->gameObject().AddComponent<Toggle>();
      marks.push_back(AddImage(name + "mark", image->transform(), {}, {40, 40}));
      // The mark covers the centre of its toggle, exactly where ClickToggle presses, so it is kept
      // out of raycasts.
      marks.back()->raycastTarget = false;
      t->checkmark = marks.back();
      t->SetGroup(group);
      // The name is captured by value because it ends with the loop pass; capturing this means the
      // fixture must stay where it was built.
      t->onValueChanged.AddListener([this, name](bool on) { changes.push_back(name + (on ? " on" : " off")); });
      toggles.push_back(t);
    }
  }
  std::string States() const {
    std::string s;
    for (Toggle* t : toggles) s += t->isOn() ? '1' : '0';
    return s;
  }
  // Uses the same spacing as the constructor: toggle 2 is pressed at canvas x 200, screen point
  // (883, 384).
  void ClickToggle(int i) { ClickAt(uitest::Screen({i * 100.0f, 0})); }
};

TEST(Toggle, ClickFlipsAPlainToggleAndShowsItsMark) {
  uitest::UiScene s;
  auto* canvas = s.AddCanvas("Canvas");
  auto* image = s.AddImage("cb", canvas->transform(), {}, {80, 80});
  auto* t = image->gameObject().AddComponent<Toggle>();
  auto* mark = s.AddImage("mark", image->transform(), {}, {40, 40});
  t->checkmark = mark;
  std::vector<bool> values;
  t->onValueChanged.AddListener([&](bool on) { values.push_back(on); });
  s.Frames();
  EXPECT_EQ(mark->tint().a, 0);
  s.ClickAt(uitest::Screen({}));
  EXPECT_TRUE(t->isOn());
  EXPECT_EQ(mark->tint().a, 1);
  s.ClickAt(uitest::Screen({}));
  EXPECT_FALSE(t->isOn());
  // Neither call is recorded: the first is silent, and the second asks for the state the toggle
  // already has.
  t->SetIsOnWithoutNotify(true);
  t->SetIsOn(true);
  EXPECT_EQ(values, (std::vector<bool>{true, false}));
  t->SetInteractable(false);
  s.ClickAt(uitest::Screen({}));
  EXPECT_TRUE(t->isOn());
}

TEST(ToggleGroup, StartTurnsTheFirstOnWhenNoneMayBeOff) {
  Fixture f;
  EXPECT_EQ(f.States(), "000");
  f.Frames();
  EXPECT_EQ(f.States(), "100");
  Fixture lax(3, true);
  lax.Frames();
  EXPECT_EQ(lax.States(), "000");
}

TEST(ToggleGroup, ClicksKeepTheToggleExclusive) {
  struct Case {
    bool allowSwitchOff;
    std::vector<int> clicks;
    std::string states;
  };
  const Case cases[] = {
      {false, {1}, "010"},      {false, {1, 2}, "001"}, {false, {0}, "100"},    // the one on stays on
      {false, {2, 2}, "001"},   {true, {1}, "010"},     {true, {1, 1}, "000"},  // may be switched off
      {true, {1, 2, 2}, "000"},
  };
  for (const Case& c : cases) {
    Fixture f(3, c.allowSwitchOff);
    f.Frames();
    if (c.allowSwitchOff) {
      EXPECT_EQ(f.States(), "000");
    }
    // For example, with switching off forbidden the first frame gives "100", and a click on toggle
    // 1 then gives "010".
    for (int i : c.clicks) f.ClickToggle(i);
    EXPECT_EQ(f.States(), c.states) << "allowSwitchOff " << c.allowSwitchOff;
  }
}

TEST(ToggleGroup, ValueChangesReachEveryToggleThatChanged) {
  Fixture f;
  f.Frames();
  f.changes.clear();
  f.ClickToggle(2);
  // The toggle that loses its place reports before the one that was clicked.
  EXPECT_EQ(f.changes, (std::vector<std::string>{"t0 off", "t2 on"}));
  f.changes.clear();
  f.ClickToggle(2);
  EXPECT_TRUE(f.changes.empty());
  EXPECT_EQ(f.marks[0]->tint().a, 0);
  EXPECT_EQ(f.marks[2]->tint().a, 1);
}

TEST(ToggleGroup, ListRefreshCanLeaveNoneOnUntilTheGroupChecksAgain) {
  // As the profile list does: allow none, turn all off, turn on the active
  // one (if any), then forbid switching off again.
  Fixture f(5);
  f.Frames();
  f.group->allowSwitchOff = true;
  for (Toggle* t : f.toggles) t->SetIsOn(false);
  // Forbidding it again triggers no check by itself, so the group stays with none on.
  f.group->allowSwitchOff = false;
  EXPECT_EQ(f.States(), "00000");
  EXPECT_FALSE(f.group->AnyTogglesOn());
  // Turning one on programmatically turns the others off.
  f.toggles[3]->SetIsOn(true);
  f.toggles[1]->SetIsOn(true);
  EXPECT_EQ(f.States(), "01000");
  // The last one on cannot be turned off while switching off is forbidden.
  f.toggles[1]->SetIsOn(false);
  EXPECT_EQ(f.States(), "01000");
  EXPECT_EQ(f.group->FirstActiveToggle(), f.toggles[1]);
  // Unlike SetIsOn(false) on a single toggle, this clears the last one even while switching off is
  // forbidden.
  f.group->SetAllTogglesOff();
  EXPECT_EQ(f.States(), "00000");
  // Re-enabling the group restores a valid state.
  f.group->SetEnabled(false);
  f.group->SetEnabled(true);
  EXPECT_EQ(f.States(), "10000");
}

}  // namespace
