/*
 * Checks how modal dialogs stack, take the Escape and Return keys, and show and close over time.
 * Each test starts the root with StartFree, makes dialogs or listeners through the fixture and
 * steps the driver's clock. ShowDialog puts a dialog on the static Modals list; a key goes first
 * to the button of the top dialog, and failing that raises a static flag in ReturnEscapeEvent that
 * the screen's listeners consume. The later tests follow sound, fade or scale, dimming, input
 * block and resting position, by polling frame by frame or at chosen times.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ui/UiFixture.h"

namespace game::test {
namespace {

class DialogsTest : public UiFixture {};

TEST_F(DialogsTest, EscapePressesTheEscapeButtonOfTheDialogShownLast) {
  StartFree();
  Dialog& list = MakeDialog("formList");
  Dialog& confirm = MakeDialog("formConfirm");
  std::string pressed;
  list.EscapeButton = &AddButton(list, "btClose", [&] {
    pressed += "list ";
    list.CloseDialog();
  });
  confirm.EscapeButton = &AddButton(confirm, "btNo", [&] {
    pressed += "confirm ";
    confirm.CloseDialog();
  });
  Dialogs::ShowDialog(list);
  Dialogs::ShowDialog(confirm);
  ASSERT_EQ(Dialogs::Modals.size(), 2u);
  EXPECT_EQ(Dialogs::Top(), &confirm);
  driver.Run(1.0);

  driver.Press("Escape");
  EXPECT_EQ(pressed, "confirm ");
  ASSERT_EQ(Dialogs::Modals.size(), 1u);
  EXPECT_EQ(Dialogs::Top(), &list);
  // The flag stays down because the button took the key; otherwise the listeners would react to
  // the same press.
  EXPECT_FALSE(ReturnEscapeEvent::EscapePressed);
  driver.Run(1.0);
  // Closing took confirm off the list at once, but its object is switched off only when the close
  // animation ends, within this second.
  EXPECT_FALSE(confirm.gameObject().activeSelf());
  EXPECT_TRUE(list.gameObject().activeSelf());

  driver.Press("Escape");
  EXPECT_EQ(pressed, "confirm list ");
  EXPECT_TRUE(Dialogs::Modals.empty());
}

// When the top dialog's button cannot take the key, the key goes to the
// screen's listeners, which find a dialog open and drop it.
struct FallThroughCase {
  // Ends up in the test's name, where googletest allows only letters, digits and underscores, and
  // no two alike.
  const char* what;
  bool hasButton;
  // False gives a button that has its action only from code, which the keys do not press.
  bool layoutAction;
  bool interactable;
};

class DialogKeyFallThroughTest : public UiFixture, public ::testing::WithParamInterface<FallThroughCase> {};

TEST_P(DialogKeyFallThroughTest, SetsTheFlagInsteadAndNothingRuns) {
  StartFree();
  const FallThroughCase& c = GetParam();
  Dialog& dialog = MakeDialog("formAsk");
  int buttonRuns = 0;
  if (c.hasButton) {
    eng::Button& escape = AddButton(
        dialog, "btEscape", [&] { ++buttonRuns; }, c.layoutAction);
    escape.SetInteractable(c.interactable);
    dialog.EscapeButton = &escape;
    eng::Button& ok = AddButton(
        dialog, "btOk", [&] { ++buttonRuns; }, c.layoutAction);
    ok.SetInteractable(c.interactable);
    dialog.OkButton = &ok;
  }
  Dialogs::ShowDialog(dialog);
  driver.Run(1.0);

  // Both keys are held in turn so that both flags are up together before the listener exists.
  driver.Hold("Escape");
  driver.Hold("Return");
  EXPECT_TRUE(ReturnEscapeEvent::EscapePressed);
  EXPECT_TRUE(ReturnEscapeEvent::OkPressed);
  driver.Release("Escape");
  driver.Release("Return");
  EXPECT_EQ(buttonRuns, 0);

  // The listener is made only now, so the flags are still up when it first runs. Its two actions
  // share one counter, which must stay at 0 while both flags are dropped.
  int listenerRuns = 0;
  MakeListener(
      "screen", [&] { ++listenerRuns; }, [&] { ++listenerRuns; });
  driver.RunFrames(2);
  EXPECT_EQ(listenerRuns, 0) << "a dialog is open";
  EXPECT_FALSE(ReturnEscapeEvent::EscapePressed);
  EXPECT_FALSE(ReturnEscapeEvent::OkPressed);
}

// The first row leaves both buttons null, and its last two values are never read.
INSTANTIATE_TEST_SUITE_P(Buttons, DialogKeyFallThroughTest,
                         ::testing::Values(FallThroughCase{"NoButton", false, false, true},
                                           FallThroughCase{"OnlyRunTimeActions", true, false, true},
                                           FallThroughCase{"NotInteractable", true, true, false}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(DialogsTest, ReturnPressesTheOkButtonOfTheTopDialog) {
  StartFree();
  Dialog& dialog = MakeDialog("formAsk");
  int ok = 0;
  int escape = 0;
  dialog.OkButton = &AddButton(dialog, "btYes", [&] { ++ok; });
  dialog.EscapeButton = &AddButton(dialog, "btNo", [&] { ++escape; });
  Dialogs::ShowDialog(dialog);
  // No frame is run between the show and the press: the key does not wait for the show animation.
  driver.Press("Return");
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(escape, 0);
  EXPECT_FALSE(ReturnEscapeEvent::OkPressed);
}

TEST_F(DialogsTest, EscapeWithNoDialogRunsEveryListenerOnce) {
  StartFree();
  std::vector<int> runs(3, 0);
  int returns = 0;
  for (int i = 0; i < 3; ++i)
    MakeListener(
        "screen" + std::to_string(i), [&runs, i] { ++runs[static_cast<size_t>(i)]; }, [&] { ++returns; });
  driver.RunFrames(1);

  driver.Press("Escape");
  driver.RunFrames(3);
  EXPECT_EQ(runs, (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(returns, 0);
  EXPECT_FALSE(ReturnEscapeEvent::EscapePressed);

  driver.Press("Return");
  driver.RunFrames(3);
  EXPECT_EQ(returns, 3);
  EXPECT_EQ(runs, (std::vector<int>{1, 1, 1}));
}

// An overlay over a screen (the achievements over the menu) takes the key
// first; closing, it holds input, so the menu under it does not also quit.
TEST_F(DialogsTest, TheNewestScreenTakesTheKeyAndAHoldKeepsItFromTheOnesUnder) {
  Main& root = StartFree();
  std::string order;
  MakeListener("menu", [&] { order += "menu "; });
  MakeListener("overlay", [&] {
    order += "overlay ";
    root.SetBlockedUITickCount(0.3f);
  });
  driver.RunFrames(1);
  driver.Press("Escape");
  // Three frames are 0.05 s at 60 a second, well inside the 0.3 s hold, so the menu would have run
  // by now if the hold let it.
  driver.RunFrames(3);
  EXPECT_EQ(order, "overlay ");
}

TEST_F(DialogsTest, EscapeIsSwallowedWhileInputIsBlocked) {
  Main& root = StartFree();
  int runs = 0;
  MakeListener("screen", [&] { ++runs; });
  root.SetBlockedUITickCount(2);
  driver.Press("Escape");
  driver.RunFrames(2);
  EXPECT_EQ(runs, 0);
  EXPECT_FALSE(ReturnEscapeEvent::EscapePressed) << "the press is consumed, not kept for later";

  // Past the 2 s block nothing runs by itself; the next press has to do it.
  driver.Run(2.1);
  EXPECT_EQ(runs, 0);
  driver.Press("Escape");
  EXPECT_EQ(runs, 1);
}

TEST_F(DialogsTest, AFlagWaitsForTheFirstListener) {
  StartFree();
  driver.Press("Escape");
  // With neither a dialog nor a listener nothing takes the flag down, so a listener made later
  // still gets the press.
  EXPECT_TRUE(ReturnEscapeEvent::EscapePressed);
  int runs = 0;
  MakeListener("screen", [&] { ++runs; });
  driver.RunFrames(2);
  EXPECT_EQ(runs, 1);
}

TEST_F(DialogsTest, ListenerActionsThatChangeTheListKeepItIntact) {
  StartFree();
  std::string order;
  // Declared ahead because the third listener's action captures them by reference; both are set
  // before the key is pressed.
  ReturnEscapeEvent* second = nullptr;
  ReturnEscapeEvent* late = nullptr;
  ReturnEscapeEvent& first = MakeListener("first", [&] { order += "first "; });
  second = &MakeListener("second", [&] { order += "second "; });
  ReturnEscapeEvent& third = MakeListener("third", [&] {
    order += "third ";
    second->SetEnabled(false);
    late->SetEnabled(true);
  });
  late = &MakeListener("late", [&] { order += "late "; });
  late->SetEnabled(false);
  driver.RunFrames(1);

  // Newest first: the one disabled on the way is skipped, the one enabled on the way waits.
  driver.Press("Escape");
  EXPECT_EQ(order, "third first ");
  // Disabling takes a listener out of the list and enabling puts it in again; late ends up last,
  // as the newest.
  EXPECT_EQ(ReturnEscapeEvent::ReturnEscapeEventList, (std::vector<ReturnEscapeEvent*>{&first, &third, late}));
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

// When each part of a delayed show happens, seen frame by frame.
struct ShowTimes {
  // Seconds since Observe began; an empty one means that the event was not seen, so all are
  // checked before they are read.
  std::optional<double> sound, appearStart, appearEnd, dimStart, dimEnd, unblocked;
};

// Steps one frame at a time and keeps the first time at which each condition holds, so a time can
// be up to one frame late. Call it right after ShowDialog: the clock and the sound count are taken
// on entry, and an earlier sound would be missed. The appear function must run from 0 to 1.
ShowTimes Observe(UiFixture& f, ::test::TestDriver& driver, Dialog& dialog, double seconds,
                  const std::function<float()>& appear) {
  ShowTimes t;
  const double t0 = driver.engine().time().time;
  const size_t soundsBefore = driver.sounds().size();
  auto since = [&] { return driver.engine().time().time - t0; };
  (void)f;
  while (since() < seconds) {
    driver.RunFrames(1);
    const double now = since();
    if (!t.sound && driver.sounds().size() > soundsBefore) t.sound = now;
    const float a = appear();
    if (!t.appearStart && a > 0) t.appearStart = now;
    if (!t.appearEnd && a >= 1) t.appearEnd = now;
    const float black = dialog.Black->color().a;
    if (!t.dimStart && black > 0) t.dimStart = now;
    if (!t.dimEnd && black >= dialog.BlackAlpha - 1e-4f) t.dimEnd = now;
    if (!t.unblocked && !Main::main->IsUiBlocked()) t.unblocked = now;
  }
  return t;
}

// True shows a dialog with a canvas group, which fades in; false one without, which scales in.
class DialogShowTimingTest : public UiFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(DialogShowTimingTest, ADelayOfOneAndAHalfSecondsShiftsEveryPart) {
  StartFree();
  const bool group = GetParam();
  Dialog& dialog = MakeDialog("formLate", group);
  int shown = 0;
  Dialogs::ShowDialog(dialog, 1.5f, ShowDialogEffect::Fade, [&] { ++shown; });
  EXPECT_TRUE(Dialogs::IsOpen(dialog)) << "listed from the call, not from the end of the animation";
  EXPECT_TRUE(dialog.gameObject().activeSelf());
  EXPECT_FLOAT_EQ(dialog.Black->color().a, 0);
  // The block covers the delay and the 0.7 s show: 1.5 + 0.7 = 2.2. Within it the dialog appears
  // from 1.5 to 1.75 and the dimming runs from 2.0 to 2.2.
  EXPECT_GE(Main::main->BlockedUITickCount, 2.2f - 1e-4f);

  auto appear = [&]() -> float {
    if (group) return dialog.GetComponent<eng::CanvasGroup>()->alpha();
    return dialog.transform().localScale().x;
  };
  EXPECT_FLOAT_EQ(appear(), 0);
  const ShowTimes t = Observe(*this, driver, dialog, 3.0, appear);
  constexpr double kFrame = 1.0 / 60.0 + 1e-6;
  ASSERT_TRUE(t.sound && t.appearStart && t.appearEnd && t.dimStart && t.dimEnd && t.unblocked);
  EXPECT_NEAR(*t.sound, 1.5, kFrame);
  EXPECT_NEAR(*t.appearStart, 1.5, kFrame);
  EXPECT_NEAR(*t.appearEnd, 1.75, kFrame);
  EXPECT_NEAR(*t.dimStart, 2.0, kFrame);
  EXPECT_NEAR(*t.dimEnd, 2.2, kFrame);
  EXPECT_GE(*t.unblocked, 2.2 - 1e-6);
  EXPECT_EQ(SoundCount(Dialogs::kShowSound), 1);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(dialog.ShowEffect, ShowDialogEffect::Fade);
}

INSTANTIATE_TEST_SUITE_P(FadeAndScale, DialogShowTimingTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "GroupFade" : "ScaleIn"; });

TEST_F(DialogsTest, TheMoveRisesAThousandUnitsAtOnceWhateverTheDelay) {
  StartFree();
  Dialog& dialog = MakeDialog("formStory");
  const float home = dialog.transform().position().y;
  int shown = 0;
  Dialogs::ShowDialog(dialog, 1.0f, ShowDialogEffect::Move, [&] { ++shown; });
  EXPECT_NEAR(dialog.transform().position().y, home - 1000, 1e-3);
  EXPECT_EQ(dialog.ShowEffect, ShowDialogEffect::Move);
  driver.Run(0.1);
  EXPECT_GT(dialog.transform().position().y, home - 1000) << "the delay does not hold the move back";
  driver.Run(0.2);
  // At 0.3 s the dialog is home and its callback has run, though the 1 s delay is far from over.
  EXPECT_NEAR(dialog.transform().position().y, home, 1e-3);
  EXPECT_EQ(shown, 1);
}

TEST_F(DialogsTest, ShowingAnOpenDialogAgainChangesNothing) {
  StartFree();
  Dialog& dialog = MakeDialog("formAsk");
  std::string ran;
  Dialogs::ShowDialog(dialog, 0, ShowDialogEffect::Fade, [&] { ran += "first "; });
  // Stops inside the 0.25 s fade, so the alpha is partway and a restart would show as a drop to 0.
  driver.Run(0.1);
  const float alpha = dialog.GetComponent<eng::CanvasGroup>()->alpha();
  const eng::Vec3 at = dialog.transform().position();
  Dialogs::ShowDialog(dialog, 0, ShowDialogEffect::Move, [&] { ran += "second "; });
  EXPECT_EQ(Dialogs::Modals.size(), 1u);
  EXPECT_FLOAT_EQ(dialog.GetComponent<eng::CanvasGroup>()->alpha(), alpha) << "the fade is not restarted";
  EXPECT_NEAR(dialog.transform().position().y, at.y, 1e-4);
  EXPECT_EQ(dialog.ShowEffect, ShowDialogEffect::Fade);
  EXPECT_EQ(SoundCount(Dialogs::kShowSound), 1);
  driver.Run(0.5);
  EXPECT_EQ(ran, "first ");
  ASSERT_TRUE(dialog.OnShow);
  // Run by hand: had the second call replaced the callback, this would add second instead.
  dialog.OnShow();
  EXPECT_EQ(ran, "first first ") << "the first callback stays stored";
}

TEST_F(DialogsTest, ClosingAScaledInDialogDropsItAndLiftsItBack) {
  StartFree();
  Dialog& dialog = MakeDialog("formAsk", false);
  Dialogs::ShowDialog(dialog);
  driver.Run(1.0);
  ASSERT_NEAR(dialog.transform().localScale().x, 1, 1e-4);
  const float home = dialog.transform().position().y;
  const int soundsBefore = SoundCount(Dialogs::kShowSound);

  Dialogs::CloseDialog(dialog);
  EXPECT_TRUE(Dialogs::Modals.empty()) << "leaves the list when the close begins";
  EXPECT_EQ(SoundCount(Dialogs::kShowSound), soundsBefore + 1);
  EXPECT_GE(Main::main->BlockedUITickCount, 0.7f - 1e-4f);
  float lowest = home;
  bool stillUpAtDelay = false;
  const double t0 = Now();
  while (dialog.gameObject().activeSelf() && Now() - t0 < 2) {
    driver.RunFrames(1);
    // Up to 0.19 s the dialog must still be at rest, as the drop begins after a short delay.
    if (Now() - t0 < 0.19) stillUpAtDelay = std::abs(dialog.transform().position().y - home) < 1e-3;
    // Read only while the dialog is active, because hiding it puts it back at home. The last
    // active frame may stop short of -1000, hence the looser limit of -700.
    if (dialog.gameObject().activeSelf()) lowest = std::min(lowest, dialog.transform().position().y);
  }
  EXPECT_TRUE(stillUpAtDelay);
  EXPECT_NEAR(Now() - t0, 0.7, 1.0 / 60 + 1e-6);
  EXPECT_LT(lowest, -700) << "on its way down to -1000";
  EXPECT_FALSE(dialog.gameObject().activeSelf());
  EXPECT_NEAR(dialog.transform().position().y, home, 1e-3) << "back where it rests";
  EXPECT_FLOAT_EQ(dialog.Black->color().a, 0);
}

class DialogSecondShowTest : public DialogsTest, public ::testing::WithParamInterface<ShowDialogEffect> {};

TEST_P(DialogSecondShowTest, ADialogShownAgainRestsWhereItRestedTheFirstTime) {
  StartFree();
  Dialog& dialog = MakeDialog("formAsk");
  auto& rect = *dialog.GetComponent<eng::RectTransform>();
  // Placed off centre by its layout, and closed once before it was ever shown.
  const eng::Vec2 anchored{40, 60};
  rect.SetAnchoredPosition(anchored);
  // Closing a dialog that was never shown must not change the place where it later comes to rest.
  Dialogs::CloseDialog(dialog);
  driver.Run(1.0);
  Dialogs::ShowDialog(dialog, 0, GetParam());
  driver.Run(1.0);
  EXPECT_NEAR(rect.anchoredPosition().x, anchored.x, 1e-3);
  EXPECT_NEAR(rect.anchoredPosition().y, anchored.y, 1e-3);
  const eng::Vec3 first = dialog.transform().position();
  // Two more rounds, since an offset left by a close or a show would add up from one showing to
  // the next. One second outlasts the 0.7 s that each takes.
  for (int showing = 2; showing <= 3; ++showing) {
    Dialogs::CloseDialog(dialog);
    driver.Run(1.0);
    ASSERT_FALSE(dialog.gameObject().activeSelf());
    Dialogs::ShowDialog(dialog, 0, GetParam());
    driver.Run(1.0);
    EXPECT_NEAR(dialog.transform().position().y, first.y, 1e-3) << "showing " << showing;
    EXPECT_NEAR(dialog.transform().position().x, first.x, 1e-3) << "showing " << showing;
    EXPECT_NEAR(rect.anchoredPosition().y, anchored.y, 1e-3) << "showing " << showing;
  }
}

INSTANTIATE_TEST_SUITE_P(Effects, DialogSecondShowTest,
                         ::testing::Values(ShowDialogEffect::Fade, ShowDialogEffect::Move),
                         [](const auto& info) { return info.param == ShowDialogEffect::Fade ? "Fade" : "Move"; });

TEST_F(DialogsTest, CloseModalsHidesEveryDialogAtOnceAndSkipsDestroyedOnes) {
  StartFree();
  Dialog& a = MakeDialog("formA");
  Dialog& b = MakeDialog("formB");
  Dialog& c = MakeDialog("formC");
  for (Dialog* d : {&a, &b, &c}) Dialogs::ShowDialog(*d);
  driver.engine().Destroy(&b.gameObject());
  // The frame lets the destruction take effect; b must not be used after it.
  driver.RunFrames(1);
  EXPECT_EQ(Dialogs::Modals.size(), 2u) << "a destroyed dialog no longer counts as open";
  const int sounds = SoundCount(Dialogs::kShowSound);
  Dialogs::CloseModals();
  EXPECT_TRUE(Dialogs::Modals.empty());
  EXPECT_FALSE(a.gameObject().activeSelf());
  EXPECT_FALSE(c.gameObject().activeSelf());
  // Unlike CloseDialog, CloseModals plays no sound.
  EXPECT_EQ(SoundCount(Dialogs::kShowSound), sounds);
}

}  // namespace
}  // namespace game::test
