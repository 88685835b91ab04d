// The map on the virtual clock: a new profile's first tombstone, scrolling
// to the current level, progress shown on the tombstones, selecting and
// playing a level, and the older-profile upgrade.

#include <gtest/gtest.h>

#include "core/Player.h"
#include "engine/core/Input.h"
#include "engine/script/InputDriver.h"
#include "engine/ui/RectTransform.h"
#include "map/MapFixture.h"

namespace game::test {
namespace {

using MapTest = MapFixture;

// Walks one new profile through the whole chain: help bubble, book opened, book closed, level 1
// unlocked, stone raised. The order matters, because each stage is first checked as not yet begun
// and then as done.
TEST_F(MapTest, ANewProfilesHalfTombstoneRisesAfterTheBookIsOpenedAndClosed) {
  OpenMap();
  LevelButton& first = Tombstone(1);
  EXPECT_FLOAT_EQ(first.Lapide->fillAmount(), LevelButton::kHalfFill);
  EXPECT_FALSE(first.labelButton->gameObject().activeSelf());

  RunPastOpening();
  EXPECT_TRUE(IsOpen("formMapHelp"));
  EXPECT_TRUE(profile().PlayerHelp.Book);
  EXPECT_FALSE(map().Idle());
  // Nothing rises while the bubble waits for the book.
  driver.Run(5);
  EXPECT_FLOAT_EQ(first.Lapide->fillAmount(), LevelButton::kHalfFill);

  ASSERT_TRUE(driver.Click("btBook"));
  driver.Run(1.5);
  EXPECT_FALSE(IsOpen("formMapHelp"));
  EXPECT_TRUE(IsOpen("formBook"));
  EXPECT_TRUE(profile().Level(1).Locked);
  ASSERT_TRUE(driver.Click("btCloseBook"));
  EXPECT_FALSE(profile().Level(1).Locked);

  // The recorder's clock is read right after the close click, so the dust sound found later has to
  // belong to the rise that closing the book sets off.
  const double closed = recorder().Time();
  driver.Run(1);
  ASSERT_TRUE(first.OpeningRunning());
  EXPECT_FLOAT_EQ(first.Lapides->localScale().y, 0);
  EXPECT_FALSE(map().Idle());
  // The dust grows in for a second, then its puffs fly.
  driver.Run(LevelButton::kDustSeconds);
  ASSERT_NE(first.Dust.get(), nullptr);
  ASSERT_TRUE(first.Dust->Playing());
  eng::Image* puff = first.Dust->Puffs[0].get();
  EXPECT_TRUE(puff->gameObject().activeInHierarchy());
  // Being active doesn't make a puff visible, so its alpha and its scale must have grown as well.
  EXPECT_GT(puff->color().a, 0.1f);
  EXPECT_GT(puff->transform().localScale().x, 0.4f);
  driver.Run(3);
  EXPECT_FALSE(first.OpeningRunning());
  EXPECT_FLOAT_EQ(first.Lapide->fillAmount(), 1);
  EXPECT_FLOAT_EQ(first.Lapides->localScale().y, 1);
  EXPECT_TRUE(first.labelButton->gameObject().activeSelf());
  EXPECT_TRUE(GlowShown(1));
  ASSERT_TRUE(StartedAt("sfx_dust") && StartedAt("sfx_impact"));
  // Both sounds are delayed from the same start, so subtracting their times cancels that start and
  // leaves the difference of the two delays, within 0.05 s.
  EXPECT_NEAR(*StartedAt("sfx_impact") - *StartedAt("sfx_dust"),
              LevelButton::kImpactSoundDelay - LevelButton::kDustSoundDelay, 0.05);
  EXPECT_GT(*StartedAt("sfx_dust"), closed);
  driver.Run(1.2);
  EXPECT_TRUE(map().Idle());
}

struct ScrollCase {
  int level;
  float offset;
};

class MapScrollTest : public MapFixture, public ::testing::WithParamInterface<ScrollCase> {};

// Level 1 lies below the lowest centred spot, level 100 above the highest.
TEST_P(MapScrollTest, TheMapScrollsToTheCurrentLevelWithinItsEnds) {
  const ScrollCase c = GetParam();
  OpenMap([&](PlayerSaveData& p) {
    ReachLevel(p, c.level);
    // The saved offset is put at 2000, away from the expected ends, so reaching the target proves
    // that the map really scrolled. One frame after opening it still stands there.
    p.MapOffSet = 2000;
  });
  EXPECT_FLOAT_EQ(map().Offset(), 2000);
  driver.Run(Map::kZoomSeconds + 0.2);
  EXPECT_NEAR(map().Offset(), c.offset, 0.01);
  // The profile follows the scroll too, so the next visit starts from the place reached.
  EXPECT_NEAR(profile().MapOffSet, c.offset, 0.01);
}

// Offsets shrink towards the top of the map. Level 11 sits in row (11 - 1) / 5 = 2, so its y is
// kLevel1Y + 2 * 200 and it can be centred. Levels 1 and 100 can't, so they stop at kMaxOffset and
// 0.
INSTANTIATE_TEST_SUITE_P(Ends, MapScrollTest,
                         ::testing::Values(ScrollCase{1, Map::kMaxOffset}, ScrollCase{100, 0},
                                           ScrollCase{
                                               11, Map::kMaxOffset - (MapFixture::kLevel1Y + 400 + Map::kCenterBase)}));

TEST_F(MapTest, WinningLevel12OpensLevel13OnlyAfterItsStoryStepHasBeenClosedFor1Point1Seconds) {
  OpenMap([](PlayerSaveData& p) { ReachLevel(p, 12, 3); });
  driver.Run(0.1);
  // The level is won: the result dialog records it and the map opens again.
  Main::main->player()->NextLevel(5, 60, 2);
  // The step is made due before the map loads again, so it starts on this second visit. Starting
  // it also clears CanShowLapideAnimations, which holds back the opening of level 13.
  story.due = true;
  ASSERT_TRUE(driver.Load("map"));
  driver.RunFrames(1);
  LevelButton& next = Tombstone(13);
  EXPECT_FLOAT_EQ(next.Lapides->localScale().y, 0);
  // The win was recorded with 2 as its last argument, hence two lit skulls and one unlit on level
  // 12. The 3 stars given by ReachLevel went to levels 1 to 11.
  EXPECT_EQ(LitSkulls(12), (std::vector<std::string>{"skull_star.enable", "skull_star.enable", "skull_star.disable"}));
  EXPECT_TRUE(Tombstone(12).LapideQuebrada->gameObject().activeSelf());

  RunPastOpening();
  ASSERT_EQ(story.steps, 1);
  EXPECT_TRUE(IsOpen("formMenu"));
  // Three seconds is well beyond the wait that follows closing, so it is the open step that holds
  // the tombstone, not a timer still running.
  driver.Run(3);
  EXPECT_FALSE(next.OpeningRunning());
  // Its OK button: the story waits a second more, then the tombstone may open.
  Dialogs::CloseDialog(*map().formMenu);
  // The scripted step has no OK handler of its own, so the test does that work: close the dialog,
  // set a one second wait, then allow the animations. The opening must start between 1.0 and 1.2 s
  // later.
  MapDialogs::instance->DialogWaitTickCount = 1;
  map().CanShowLapideAnimations = true;
  driver.Run(1.0);
  EXPECT_FALSE(next.OpeningRunning());
  driver.Run(0.2);
  EXPECT_TRUE(next.OpeningRunning());
  driver.Run(4);
  EXPECT_EQ(profile().ActiveLevel, 13);
  EXPECT_TRUE(GlowShown(13));
  EXPECT_TRUE(map().Idle());
}

// `earlier` is the star count stored before the replay, `now` the count the replay earns, and
// `skulls` what level 5 must show afterwards.
struct ReplayCase {
  int earlier;
  int now;
  std::vector<std::string> skulls;
};

class MapReplayTest : public MapFixture, public ::testing::WithParamInterface<ReplayCase> {};

TEST_P(MapReplayTest, ReplayingAWonLevelKeepsItsBestStars) {
  const ReplayCase c = GetParam();
  OpenMap([&](PlayerSaveData& p) {
    ReachLevel(p, 8);
    p.Level(5).Stars = c.earlier;
    // Level 5 is made current although 8 is reached. Recording the replay moves the current level
    // one on, to 6, while UnlockedLevel stays 8. Level 6 was open already, so no opening may run
    // for it.
    p.ActiveLevel = 5;
  });
  Main::main->player()->NextLevel(3, 30, c.now);
  ASSERT_TRUE(driver.Load("map"));
  driver.RunFrames(1);
  RunPastOpening();
  EXPECT_EQ(LitSkulls(5), c.skulls);
  EXPECT_EQ(profile().ActiveLevel, 6);
  EXPECT_EQ(profile().UnlockedLevel, 8);
  EXPECT_FALSE(Tombstone(6).OpeningRunning());
}

const std::string kOn = LevelButton::kStarOn, kOff = LevelButton::kStarOff;
// The higher count wins in both directions: 1 then 3 lights three skulls, and 1 then 0 keeps the
// one already earned.
INSTANTIATE_TEST_SUITE_P(Stars, MapReplayTest,
                         ::testing::Values(ReplayCase{1, 3, {kOn, kOn, kOn}}, ReplayCase{1, 0, {kOn, kOff, kOff}}));

// The meaning of a click depends on the current level. Clicking level 2 while 4 is current just
// selects it; clicking it again, now that it is current, starts loading the level scene.
TEST_F(MapTest, AFirstClickMovesTheGlowAndASecondPlaysTheLevel) {
  OpenMap([](PlayerSaveData& p) { ReachLevel(p, 4); });
  RunPastOpening();
  EXPECT_TRUE(GlowShown(4));
  ASSERT_TRUE(driver.Click("level:2"));
  EXPECT_TRUE(GlowShown(2));
  EXPECT_FALSE(GlowShown(4));
  EXPECT_EQ(profile().ActiveLevel, 2);
  EXPECT_FALSE(LoadingScreen::LoadingNow);
  // A locked tombstone beyond the open ones takes no click.
  EXPECT_FALSE(Tombstone(5).Button->interactable());

  ASSERT_TRUE(driver.Click("level:2"));
  EXPECT_TRUE(LoadingScreen::LoadingNow);
  EXPECT_EQ(LoadingScreen::LevelToLoad, "level");
  EXPECT_EQ(profile().ActiveLevel, 2);
}

TEST_F(MapTest, DraggingTheMapByATombstoneNeitherSelectsNorPlaysIt) {
  OpenMap([](PlayerSaveData& p) { ReachLevel(p, 4); });
  RunPastOpening();
  // The point is taken once, before the press, so the pointer's path doesn't depend on where the
  // tombstone goes while the map scrolls.
  const eng::Vec2 at = eng::RectTransform::Of(Tombstone(2).gameObject()).screenRect().center();
  const float before = map().Offset();
  eng::InputDriver& input = driver.input();
  input.MoveTo(at);
  driver.engine().input().Button(0, true);
  input.StepFrame();
  // Six frames of 15 units move the pointer 90 units along y with the button held. A single jump
  // would not show how the drag is followed from frame to frame.
  for (int i = 1; i <= 6; ++i) {
    input.MoveTo(at - eng::Vec2{0, 15.0f * static_cast<float>(i)});
    input.StepFrame();
  }
  driver.engine().input().Button(0, false);
  input.StepFrame();
  EXPECT_NE(map().Offset(), before);
  EXPECT_EQ(profile().ActiveLevel, 4);
  EXPECT_FALSE(GlowShown(2));
  EXPECT_FALSE(LoadingScreen::LoadingNow);
}

TEST_F(MapTest, KeysScrollTheMapWithinItsEndsWhileNoDialogIsOpen) {
  OpenMap([](PlayerSaveData& p) { ReachLevel(p, 1); });
  RunPastOpening();
  ASSERT_FLOAT_EQ(map().Offset(), Map::kMaxOffset);
  struct Step {
    const char* key;
    float offset;
  };
  // The steps build on one another, so their order is part of the test. The second Up starts from
  // 0 and PageDown from kMaxOffset, which shows that both ends hold.
  for (const Step& step : {Step{"PageUp", Map::kMaxOffset - Map::kPageScroll},
                           Step{"Up", Map::kMaxOffset - Map::kPageScroll - Map::kKeyScroll}, Step{"Home", 0},
                           Step{"Up", 0}, Step{"End", Map::kMaxOffset}, Step{"PageDown", Map::kMaxOffset}}) {
    driver.Press(step.key);
    driver.RunFrames(2);
    EXPECT_FLOAT_EQ(map().Offset(), step.offset) << step.key;
  }
  // With the menu open, Home would take the offset to 0 if keys still reached the map, so staying
  // at kMaxOffset shows they don't.
  map().Menu();
  driver.Run(1);
  driver.Press("Home");
  driver.RunFrames(2);
  EXPECT_FLOAT_EQ(map().Offset(), Map::kMaxOffset);
}

TEST_F(MapTest, AnOlderProfileIsMovedToItsHighestLevelWithGoldAndDated) {
  // ReachLevel sets the current level to 9 as well, so it is put back to 3 afterwards. The checks
  // follow OpenMap directly: the upgrade has to be done by the map's first frame.
  OpenMap([](PlayerSaveData& p) {
    ReachLevel(p, 9);
    p.ActiveLevel = 3;
    p.Gold = 0;
    p.LastDatePlayed = 0;
  });
  EXPECT_EQ(profile().ActiveLevel, 9);
  EXPECT_EQ(profile().Gold, 5000);
  EXPECT_GT(profile().LastDatePlayed, 0);
}

}  // namespace
}  // namespace game::test
