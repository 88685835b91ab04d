/*
 * Runs tween shortcuts on transforms, UI graphics and text inside a live engine scene and checks
 * the values they leave behind. Each test builds a fresh Fixture, starts tweens, advances the
 * engine with Step and reads the target back. Four steps make one second, so a linear tween can be
 * checked at exact fractions of its way. The engine's tween manager tells which tweens it still
 * holds for a target, which shows that killed, finished and orphaned ones are let go.
 */
#include "engine/animate/TweenShortcuts.h"

#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"

namespace {

using eng::Color;
using eng::Ease;
using eng::Vec2;
using eng::Vec3;

// Sums of quarter seconds carry no rounding error, so a tween of 0.5 s or 1 s ends exactly on its
// second or fourth step.
constexpr double kFrame = 0.25;  // exact in binary

// The base is built before these members, so the scene already exists when their initialisers add
// the canvas and the card.
struct Fixture : uitest::UiScene {
  eng::Canvas* canvas = AddCanvas("Canvas");
  eng::GameObject* card = Create("card");
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Frame(kFrame);
  }
  eng::TweenManager& tweens() { return engine.tweens(); }
};

TEST(TweenShortcuts, TransformTweensAreKeyedToTheTransform) {
  Fixture f;
  eng::Transform& t = f.card->transform();
  eng::DOMove(t, {100, 0, 0}, 1).SetEase(Ease::Linear);
  eng::DOScale(t, 2, 1).SetEase(Ease::Linear);
  // Half the duration of a linear tween is half the way: x reaches 50, and the scale 1 + (2 - 1) /
  // 2 = 1.5.
  f.Step(2);
  EXPECT_EQ(t.position(), (Vec3{50, 0, 0}));
  EXPECT_EQ(t.localScale(), (Vec3{1.5f, 1.5f, 1.5f}));
  EXPECT_TRUE(f.tweens().IsTweening(eng::TweenKey(t)));
  // Kill returns how many tweens it ended, here the move and the scale. The position then stays at
  // 50: a kill does not jump to the end value.
  EXPECT_EQ(f.tweens().Kill(&t), 2);
  f.Step(2);
  EXPECT_EQ(t.position(), (Vec3{50, 0, 0}));
}

TEST(TweenShortcuts, SingleAxisMovesKeepTheOtherAxes) {
  Fixture f;
  eng::Transform& t = f.card->transform();
  t.SetLocalPosition({1, 2, 3});
  eng::DOLocalMoveY(t, 10, 0.5f);
  // Two moves run on one transform at once. Each may write its own axis only; writing back a whole
  // stored vector would undo the other.
  eng::DOMoveZ(t, -650, 0.5f);
  f.Step(2);
  EXPECT_EQ(t.localPosition(), (Vec3{1, 10, -650}));
  eng::DOScaleY(t, 0, 0);
  f.Step();
  EXPECT_EQ(t.localScale(), (Vec3{1, 0, 1}));
}

TEST(TweenShortcuts, RotationsTurnTheShortWay) {
  Fixture f;
  eng::Transform& t = f.card->transform();
  t.SetLocalEulerAngles({0, 0, 350});
  // The short way from 350 to 10 is 20 degrees up through 360, so halfway lies at 0. The long way
  // would pass 180.
  eng::DOLocalRotate(t, {0, 0, 10}, 1).SetEase(Ease::Linear);
  f.Step(2);
  EXPECT_NEAR(eng::DeltaAngle(t.localEulerAngles().z, 0), 0, 1e-3f);
  f.Step(2);
  EXPECT_NEAR(t.localEulerAngles().z, 10, 1e-3f);
  // A relative turn adds to the start, more than half a turn if asked.
  eng::DOLocalRotate(t, {0, 180, 0}, 1).SetEase(Ease::Linear).SetRelative();
  f.Step(2);
  EXPECT_NEAR(t.localEulerAngles().y, 90, 1e-3f);
  // Beyond 360: the given angles as they stand, so a card spins a whole turn.
  f.tweens().Kill(eng::TweenKey(t));
  // The relative turn was only halfway when killed; left running, it would go on writing the same
  // rotation as the next tween.
  t.SetLocalEulerAngles({0, 0, 0});
  // By the short way, 0 to 360 would be no turn at all.
  eng::DOLocalRotate(t, {0, 0, 360}, 1, eng::RotateMode::FastBeyond360).SetEase(Ease::Linear);
  f.Step(2);
  EXPECT_NEAR(t.localEulerAngles().z, 180, 1e-3f);
}

TEST(TweenShortcuts, ShakesAndPunchesEndWhereTheyBegan) {
  Fixture f;
  eng::Transform& t = f.card->transform();
  t.SetLocalPosition({5, 6, 7});
  t.SetLocalEulerAngles({0, 0, 30});
  eng::DOShakePosition(t, 1, 20);
  eng::DOShakeRotation(t, 1, Vec3{0, 0, 15}, 30, 90);
  eng::DOPunchScale(t, {0.2f, 0.2f, 0.2f}, 1, 4, 0.5f);
  f.Step();
  EXPECT_NE(t.localPosition(), (Vec3{5, 6, 7}));
  // Five steps in all make 1.25 s, past the 1 s duration, so the values are read after the tweens
  // have finished.
  f.Step(4);
  EXPECT_EQ(t.localPosition(), (Vec3{5, 6, 7}));
  EXPECT_NEAR(t.localEulerAngles().z, 30, 1e-3f);
  EXPECT_NEAR(t.localScale().x, 1, 1e-5f);
}

TEST(TweenShortcuts, PathsVisitTheirWaypoints) {
  Fixture f;
  eng::Transform& t = f.card->transform();
  const Vec3 world[] = {{100, 0, 0}, {100, 100, 0}};
  eng::DOPath(t, world, 1);
  f.Step(4);
  EXPECT_NEAR((t.position() - Vec3{100, 100, 0}).Length(), 0, 1e-3f);
  auto* child = f.Create("child", &t);
  // The parent now stands at (100, 100, 0), so a waypoint taken as a world position would give
  // another local one.
  const Vec3 local[] = {{0, -50, 0}};
  eng::DOLocalPath(child->transform(), local, 0.5f);
  f.Step(2);
  EXPECT_NEAR((child->transform().localPosition() - Vec3{0, -50, 0}).Length(), 0, 1e-3f);
}

TEST(TweenShortcuts, FadesChangeOnlyAlpha) {
  Fixture f;
  auto* image = f.AddImage("glow", f.canvas->transform(), {}, {10, 10});
  image->SetColor({1, 1, 1, 0.4f});
  eng::DOFade(*image, 0.8f, 1).SetEase(Ease::Linear);
  f.Step();
  // The fade has come from 0.4 to 0.5 here and reaches 0.6 in the next step. It must take red,
  // green and blue from the image each time, not from its own start.
  image->SetColor({1, 0, 0, image->color().a});  // a colour change during a fade is kept
  f.Step();
  EXPECT_EQ(image->color(), (Color{1, 0, 0, 0.6f}));
  auto* group = f.canvas->gameObject().AddComponent<eng::CanvasGroup>();
  eng::DOFade(*group, 0, 0.5f).SetEase(Ease::Linear);
  f.Step();
  EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
  auto* sprite = f.card->AddComponent<eng::SpriteRenderer>();
  sprite->SetColor({0, 1, 0, 1});
  eng::DOFade(*sprite, 0, 0.5f).SetEase(Ease::Linear);
  // The image's fade has run 0.75 s of its 1 s. It ends on the first of the next two steps and the
  // colour tween on the second, so the colour tween's alpha of 1 is what remains.
  eng::DOColor(*image, Color{0, 0, 1, 1}, 0.5f).SetEase(Ease::Linear);
  f.Step(2);
  EXPECT_EQ(sprite->color(), (Color{0, 1, 0, 0}));
  EXPECT_EQ(image->color(), (Color{0, 0, 1, 1}));
}

TEST(TweenShortcuts, FillAnchoredPositionAndSize) {
  Fixture f;
  auto* bar = f.AddImage("Fill", f.canvas->transform(), {}, {160, 34});
  bar->SetType(eng::Image::Type::Filled);
  eng::DOFillAmount(*bar, 0.25f, 0.5f).SetEase(Ease::Linear);
  auto& area = bar->rectTransform();
  // InOutSine is symmetric, so at half time it is at half the way: 4950 / 2 = 2475.
  eng::DOAnchorPosY(area, 4950, 1).SetEase(Ease::InOutSine);
  eng::DOSizeDelta(area, {80, 34}, 0.5f);
  f.Step(2);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0.25f);
  EXPECT_EQ(area.sizeDelta(), (Vec2{80, 34}));
  EXPECT_FLOAT_EQ(area.anchoredPosition().y, 2475);
  f.Step(2);
  EXPECT_FLOAT_EQ(area.anchoredPosition().y, 4950);
  EXPECT_FALSE(f.tweens().IsTweening(eng::TweenKey(area)));
}

TEST(TweenShortcuts, TypewriterShowsRoundedCountsAndEndsShowingAll) {
  Fixture f;
  auto* label =
      eng::RectTransform::Of(*f.Create("label", &f.canvas->transform())).gameObject().AddComponent<eng::Text>();
  // The tags do not count as characters; the counts below run over the five letters of the word.
  label->SetText("<b>Hello</b>");
  eng::DOTypewriter(*label, 1).SetEase(Ease::Linear).SetDelay(0.5f);
  EXPECT_EQ(label->maxVisibleCharacters(), 0);  // hidden during the delay
  f.Step(2);
  EXPECT_EQ(label->maxVisibleCharacters(), 0);
  f.Step();  // 5 x 0.25 = 1.25 -> 1
  EXPECT_EQ(label->maxVisibleCharacters(), 1);
  f.Step();  // 2.5 -> 2
  EXPECT_EQ(label->maxVisibleCharacters(), 2);
  // These steps complete the second after the delay. The tween then leaves -1, which shows
  // everything, instead of the count 5.
  f.Step(2);
  EXPECT_EQ(label->maxVisibleCharacters(), -1);
  label->SetMaxVisibleCharacters(5);
  // Unlike the typewriter, this ends on the count it was given, and it can count down.
  eng::DOVisibleCharacters(*label, 1, 0.5f);
  f.Step(2);
  EXPECT_EQ(label->maxVisibleCharacters(), 1);
}

TEST(TweenShortcuts, ADestroyedTargetEndsItsTweensSilently) {
  Fixture f;
  auto* image = f.AddImage("banner", f.canvas->transform(), {}, {10, 10});
  int completed = 0;
  // One tween targets the image and the other its transform; destroying the object they share must
  // end both.
  eng::DOFade(*image, 0, 1).OnComplete([&] { ++completed; });
  eng::DOMove(image->transform(), {1, 1, 1}, 1).OnComplete([&] { ++completed; });
  f.Step();
  f.engine.Destroy(&image->gameObject());
  // Two more seconds pass both durations, so a tween still held would have completed by now.
  f.Step(8);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(f.tweens().ActiveCount(), 0);
}

}  // namespace
