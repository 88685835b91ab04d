/*
 * Drives a slider by code and by a simulated pointer, and checks its value, the placing of its
 * fill and handle, and the changes it reports. A new value is clamped, rounded if whole numbers
 * are on, reported if it differs from the old one, and shown by moving the anchors of the two
 * rects. Pointer input starts from a screen position, which becomes a fraction of the slide area
 * and then a value. The Fixture starts at value 0 in the range 0 to 1 and logs the reports in
 * order.
 */
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"

namespace {

using eng::RectTransform;
using eng::Slider;
using eng::Vec2;

// A 200-wide slider at the canvas centre: screen x 583 .. 783 over its
// slide area, with a fill and a 20-wide handle.
struct Fixture : uitest::UiScene {
  eng::Canvas* canvas = AddCanvas("Canvas");
  eng::Image* background = AddImage("MusicVolume", canvas->transform(), {}, {200, 20});
  Slider* slider = background->gameObject().AddComponent<Slider>();
  RectTransform& fillArea = Element("Fill Area", background->transform(), {}, {});
  RectTransform& fill = Element("Fill", fillArea.transform(), {}, {});
  RectTransform& slideArea = Element("Handle Slide Area", background->transform(), {}, {});
  RectTransform& handle = Element("Handle", slideArea.transform(), {}, {20, 0});
  std::vector<float> values;

  Fixture() {
    // With no insets both areas cover the whole slider, so the value range maps to the full 200
    // units.
    fillArea.SetStretch();
    fill.SetStretch();
    fill.gameObject().AddComponent<eng::Image>();
    slideArea.SetStretch();
    handle.SetSizeDelta({20, 0});
    handle.gameObject().AddComponent<eng::Image>();
    slider->fillRect = &fill;
    slider->handleRect = &handle;
    slider->onValueChanged.AddListener([this](float v) { values.push_back(v); });
    // The two rects were assigned after the slider was created, so this puts them in place for the
    // starting value.
    slider->UpdateVisuals();
  }
  // Turns a fraction of the slide area into a screen point: 0.25 is 50 left of the centre, x 633.
  // Fractions above 1 lie past the right end.
  static Vec2 At(float fraction) { return uitest::Screen({-100 + 200 * fraction, 0}); }
};

TEST(Slider, ValueIsClampedAndRounded) {
  struct Case {
    float min, max;
    bool whole;
    float input, value;
  };
  // Halves round to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. Clamping works at both
  // ends: 11 becomes 10 in 0..10, and 0 becomes 5 in 5..15.
  const Case cases[] = {
      {0, 1, false, 0.25f, 0.25f}, {0, 1, false, -3, 0},   {0, 1, false, 7, 1},
      {0, 10, true, 2.4f, 2},      {0, 10, true, 2.5f, 2}, {0, 10, true, 3.5f, 4},
      {0, 10, true, 11, 10},       {5, 15, false, 0, 5},   {-1, 1, false, -0.5f, -0.5f},
  };
  for (const Case& c : cases) {
    Fixture f;
    // For 5..15 the minimum is above the starting maximum of 1 until the next call, so the value
    // is set and read after both.
    f.slider->SetMinValue(c.min);
    f.slider->SetMaxValue(c.max);
    f.slider->SetWholeNumbers(c.whole);
    f.slider->SetValue(c.input);
    EXPECT_FLOAT_EQ(f.slider->value(), c.value) << c.min << ".." << c.max << " <- " << c.input;
    // The fraction is measured from the minimum: -0.5 in -1..1 gives 0.25.
    EXPECT_FLOAT_EQ(f.slider->normalizedValue(), (c.value - c.min) / (c.max - c.min));
  }
}

TEST(Slider, ValueChangesAreReportedOnce) {
  Fixture f;
  f.slider->SetValue(0.5f);
  // Repeating a value reports nothing, and the 0.7 below goes in silently. The 2 is clamped to 1,
  // which differs from 0.7 and is reported, leaving 0.5 and 1 in the log.
  f.slider->SetValue(0.5f);
  f.slider->SetValueWithoutNotify(0.7f);
  f.slider->SetValue(2);
  EXPECT_EQ(f.values, (std::vector<float>{0.5f, 1}));
  // Narrowing the range pulls the value in and reports it.
  f.slider->SetMaxValue(0.4f);
  EXPECT_FLOAT_EQ(f.slider->value(), 0.4f);
  EXPECT_EQ(f.values.back(), 0.4f);
}

TEST(Slider, FillAndHandleShowTheValue) {
  Fixture f;
  f.slider->SetValue(0.3f);
  // The fill spans from the start to the value. The handle has both x anchors at the value, so it
  // keeps its own width of 20 while its height stretches.
  EXPECT_EQ(f.fill.anchorMin(), (Vec2{0, 0}));
  EXPECT_EQ(f.fill.anchorMax(), (Vec2{0.3f, 1}));
  EXPECT_EQ(f.handle.anchorMin(), (Vec2{0.3f, 0}));
  EXPECT_EQ(f.handle.anchorMax(), (Vec2{0.3f, 1}));
  Vec2 c[4];
  f.handle.GetScreenCorners(c);
  // The handle's centre lies 0.3 of 200, or 60, from the left end at 583.
  EXPECT_NEAR((c[0].x + c[2].x) / 2, 583 + 60, 1e-3f);
  // Reversing the direction mirrors the anchors without changing the value: the fill now runs from
  // 1 - 0.3 = 0.7 to the right end.
  f.slider->SetDirection(Slider::Direction::RightToLeft);
  EXPECT_EQ(f.fill.anchorMin(), (Vec2{0.7f, 0}));
  EXPECT_EQ(f.fill.anchorMax(), (Vec2{1, 1}));
  EXPECT_EQ(f.handle.anchorMin().x, 0.7f);
}

TEST(Slider, PressAndDragSetTheValue) {
  Fixture f;
  // At value 0 the handle covers x 573..593, so a press at 633 misses it and the value jumps to
  // the pointer.
  f.MoveTo(Fixture::At(0.25f));
  f.Down();
  EXPECT_NEAR(f.slider->value(), 0.25f, 1e-4f);
  EXPECT_TRUE(f.slider->dragging());
  // Dragging follows the pointer even outside the slider, clamped.
  f.MoveTo(Fixture::At(0.6f) + Vec2{0, 100});
  EXPECT_NEAR(f.slider->value(), 0.6f, 1e-4f);
  f.MoveTo(Fixture::At(1.5f));
  EXPECT_FLOAT_EQ(f.slider->value(), 1);
  f.Up();
  EXPECT_FALSE(f.slider->dragging());
  // After release, moving the pointer no longer changes the value.
  f.MoveTo(Fixture::At(0.1f));
  EXPECT_FLOAT_EQ(f.slider->value(), 1);
}

TEST(Slider, GrabbingTheHandleDoesNotJump) {
  Fixture f;
  f.slider->SetValue(0.5f);
  // Pressed 5 units right of the handle's centre.
  f.MoveTo(Fixture::At(0.5f) + Vec2{5, 0});
  // The handle covers 673..693 and the press is at 688, so the offset of 5 is kept for the whole
  // drag. Without it the value would jump to 0.525.
  f.Down();
  EXPECT_NEAR(f.slider->value(), 0.5f, 1e-4f);
  f.MoveTo(Fixture::At(0.75f) + Vec2{5, 0});
  EXPECT_NEAR(f.slider->value(), 0.75f, 1e-4f);
}

TEST(Slider, WholeNumbersWhileDragging) {
  Fixture f;
  f.slider->SetMaxValue(4);
  f.slider->SetWholeNumbers(true);
  // Drops whatever the setup may have reported, so the log holds the drag alone.
  f.values.clear();
  f.MoveTo(Fixture::At(0.3f));  // 1.2
  f.Down();
  f.MoveTo(Fixture::At(0.35f));  // 1.4: still 1
  f.MoveTo(Fixture::At(0.45f));  // 1.8
  f.Up();
  // 1.2 and 1.4 both round to 1 and are reported once; 1.8 rounds to 2.
  EXPECT_EQ(f.values, (std::vector<float>{1, 2}));
}

TEST(Slider, NotInteractableIgnoresThePointer) {
  Fixture f;
  f.slider->SetInteractable(false);
  f.MoveTo(Fixture::At(0.8f));
  f.Down();
  f.Up();
  // The value is still the starting 0, so neither the press nor the release had an effect.
  EXPECT_FLOAT_EQ(f.slider->value(), 0);
}

}  // namespace
