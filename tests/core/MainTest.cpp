/*
 * Drives the application root through a whole simulated run: startup, input block, volumes, screen
 * mode, debug keys, timers, fades, saving and quitting. Services, configuration and save files are
 * set before Start(), which loads the first scene and runs one frame; after that the tests change
 * the root or press keys and advance time. Several setters only record a request, so a frame or a
 * fixed step has to pass before the screen or the audio shows it. The root is reached through the
 * static Main::main and outlives scene changes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/Main.h"
#include "core/MainFixture.h"
#include "core/MusicSfx.h"
#include "core/RootAchievements.h"
#include "core/RootKeys.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Scene.h"
#include "engine/data/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game::test {
namespace {

using MainTest = MainFixture;

// Gives the index of the first log line that contains the text, or the number of lines when there
// is none, so a caller must compare the result with the size before using it.
size_t IndexOfLine(const eng::LogCapture& log, std::string_view text) {
  const auto& lines = log.Lines();
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].text.find(text) != std::string::npos) return i;
  return lines.size();
}

TEST_F(MainTest, StartsUpInOrderAndHandsOverToTheMenu) {
  Main& root = Start();
  const std::vector<std::string> order{"Starting Main...",
                                       "Save Folder : ",
                                       "Build ",
                                       "Start Game... Resolution 1920x1080",
                                       "Load Game",
                                       "No Previous Game Found...",
                                       "Finishing Loading...",
                                       "Starting Form Options...",
                                       "Starting Form Quit Game...",
                                       "Starting Form Extras"};
  size_t previous = 0;
  for (const std::string& line : order) {
    const size_t at = IndexOfLine(driver.log(), line);
    ASSERT_LT(at, driver.log().Lines().size()) << line;
    // Equal positions are allowed because one log entry can hold two of the expected texts, as a
    // text with a line break does.
    EXPECT_GE(at, previous) << line;
    previous = at;
  }
  EXPECT_TRUE(root.GameStarted);
  EXPECT_TRUE(root.LoadingFinished);
  EXPECT_TRUE(std::filesystem::is_directory(root.SaveFolder));
  // 14 is the length of "Save Folder : " with its last space; the folder's path follows it.
  EXPECT_EQ(root.BuildVersionText.substr(0, 14), "Save Folder : ");
  EXPECT_NE(root.BuildVersionText.find("\nBuild " + MainBase::Version() + " " + MainBase::VersionDate() +
                                       " - Publisher: Default"),
            std::string::npos);
  EXPECT_EQ(root.BuildVersion->text(), root.BuildVersionText);

  ASSERT_EQ(analytics->Count("Game Started"), 1);
  EXPECT_EQ(analytics->Events()[0].values.at("Publisher"), "Default");

  for (eng::GameObject* dialog : {root.formOptions.get(), root.formQuitGame.get(), root.formExtras.get()}) {
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->activeSelf());
    EXPECT_EQ(dialog->transform().parent(), &root.Canvas->transform());
  }
  EXPECT_NE(MusicSfx::instance, nullptr);
  // The scene change shows one frame after startup, and the same root must still be there
  // afterwards.
  driver.RunFrames(1);
  EXPECT_EQ(driver.Probe("scene"), "preloading") << "the desktop start goes on to the preloading screen";
  EXPECT_EQ(Main::main, &root);
}

TEST_F(MainTest, SecondFirstSceneLoadLeavesOneRootWithItsState) {
  Main& root = Start();
  // The block, the card deck and the log counts are marks of the first root. A second root taking
  // over would reset the first two and log its start lines again. The block runs down with time,
  // so it is compared with 29 and not with 30.
  root.SetBlockedUITickCount(30);
  root.SaveData.CardDeck = 3;
  ASSERT_TRUE(driver.Load(kRootSceneName));
  driver.RunFrames(3);
  EXPECT_EQ(Main::main, &root);
  EXPECT_EQ(driver.engine().FindObjectsOfType<Main>(true).size(), 1u);
  EXPECT_EQ(driver.engine().FindObjectsOfType<MusicSfx>(true).size(), 1u);
  EXPECT_EQ(root.SaveData.CardDeck, 3);
  EXPECT_GT(root.BlockedUITickCount, 29);
  EXPECT_EQ(driver.log().Count("Starting Main..."), 1);
  EXPECT_EQ(driver.log().Count("Starting Form Options..."), 1);
  EXPECT_EQ(analytics->Count("Game Started"), 1);
}

TEST_F(MainTest, BlockIsRaisedNeverLoweredAndShownExactlyWhileActive) {
  Main& root = Start();
  // Written directly, because the setter ignores a value below the current one and could not bring
  // the count down to zero.
  root.BlockedUITickCount = 0;
  root.SetBlockedUITickCount(1);
  root.SetBlockedUITickCount(0.5f);
  EXPECT_FLOAT_EQ(root.BlockedUITickCount, 1);
  // Each fixed step takes 0.25 off the count: 1 becomes 0.75, 0.5 and 0.25, still blocked, and the
  // fourth step reaches 0, which already counts as free.
  for (int step = 1; step <= 3; ++step) {
    FixedStep();
    EXPECT_TRUE(root.IsUiBlocked()) << step;
    EXPECT_TRUE(root.BlockUI->activeSelf()) << step;
    EXPECT_EQ(driver.Probe("blocked"), "true");
  }
  FixedStep();
  EXPECT_FLOAT_EQ(root.BlockedUITickCount, 0);
  EXPECT_FALSE(root.IsUiBlocked());
  EXPECT_FALSE(root.BlockUI->activeSelf());
  EXPECT_EQ(driver.Probe("blocked"), "false");
  // The count goes on below zero when nothing is blocked, so code that reads it must not expect it
  // to stop at 0.
  FixedStep();
  EXPECT_LT(root.BlockedUITickCount, 0);
  root.SetBlockedUITickCount(3);
  root.SetBlockedUITickCount(1);
  EXPECT_FLOAT_EQ(root.BlockedUITickCount, 3);
}

TEST_F(MainTest, VolumesFollowTheSaveRecordOnTheNextFixedStep) {
  Main& root = Start();
  eng::AudioManager& audio = driver.engine().audio();
  FixedStep();
  EXPECT_FLOAT_EQ(audio.SfxVolume(), 0.7f);
  EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.7f);
  root.SaveData.SfxVolume = 0.25f;
  root.SaveData.MusicVolume = 0.5f;
  // Changing the save record does not touch the audio at once; the fixed step carries the new
  // values over.
  EXPECT_FLOAT_EQ(audio.SfxVolume(), 0.7f);
  FixedStep();
  EXPECT_FLOAT_EQ(audio.SfxVolume(), 0.25f);
  EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.5f);
  root.SetMusicVolume(0.1f);
  FixedStep();
  EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.1f);
}

struct WindowCase {
  eng::Vec2 display;
  int width;
  int height;
};

TEST_F(MainTest, WindowedModeIsEightyPercentOfTheDisplayTruncated) {
  // Eighty percent of 1366 is 1092.8 and of 768 is 614.4; the fractions are cut off, giving
  // 1092x614. The first display divides evenly into 1536x864.
  for (const WindowCase& c : {WindowCase{{1920, 1080}, 1536, 864}, WindowCase{{1366, 768}, 1092, 614}}) {
    screen->SetDisplayResolution(c.display);
    // The root starts in the first round only. In the second the display has changed under a
    // running root, so RunningResolution is set by hand to match it.
    Main& root = Main::main ? *Main::main : Start();
    root.RunningResolution = c.display;
    root.SetFullScreen(false);
    // SetFullScreen leaves a request in this flag; the next frame resizes the screen and clears
    // it.
    EXPECT_TRUE(root.NeedChangeResolution);
    driver.RunFrames(1);
    EXPECT_FALSE(root.NeedChangeResolution);
    EXPECT_FALSE(screen->FullScreen());
    EXPECT_EQ(screen->CurrentResolution().x, static_cast<float>(c.width));
    EXPECT_EQ(screen->CurrentResolution().y, static_cast<float>(c.height));
    EXPECT_TRUE(driver.Logged("Windowed Mode - " + std::to_string(c.width) + "x" + std::to_string(c.height)));
    EXPECT_FALSE(root.SaveData.FullScreen);

    root.SetFullScreen(true);
    driver.RunFrames(1);
    EXPECT_TRUE(screen->FullScreen());
    EXPECT_EQ(screen->CurrentResolution().x, c.display.x);
    EXPECT_EQ(screen->CurrentResolution().y, c.display.y);
  }
  const int changes = screen->resolutionChanges();
  Main::main->ChangeGameRosolution();
  EXPECT_EQ(screen->resolutionChanges(), changes) << "full screen at the display's size is left alone";
  EXPECT_TRUE(driver.Logged("Full Screen - 1366x768"));
}

TEST_F(MainTest, TheCommandLinesScreenModeHoldsForTheRunAndLeavesTheSave) {
  struct Case {
    // Empty means that the command line asked for nothing, and then the saved mode decides.
    std::optional<bool> asked;
    const char* save;
    bool fullScreen;
  };
  const Case cases[] = {{std::nullopt, R"({"FullScreen":false})", false},
                        {std::nullopt, R"({"FullScreen":true})", true},
                        {false, R"({"FullScreen":true})", false},
                        {true, R"({"FullScreen":false})", true}};
  for (const Case& c : cases) {
    ::test::TestDriver run;
    // The copy brings over the fixture's shared folder, language and analytics. Save folder and
    // screen are replaced after it, so that no case sees the files or the window of another.
    run.services().root = driver.services().root;
    run.services().root.saveFolder = run.dataDir() / "save";
    run.services().root.fullScreen = c.asked;
    auto shown = std::make_shared<VirtualScreen>(eng::Vec2{1920, 1080});
    run.services().root.screen = shown;
    std::filesystem::create_directories(run.dataDir() / "save");
    std::ofstream(run.dataDir() / "save" / "save.sav", std::ios::binary) << c.save;
    ASSERT_TRUE(run.Load(kRootSceneName));
    run.RunFrames(2);
    ASSERT_NE(Main::main, nullptr);
    EXPECT_EQ(shown->FullScreen(), c.fullScreen) << c.save;
    // The windowed width is again eighty percent of 1920, which is 1536.
    EXPECT_EQ(shown->CurrentResolution().x, c.fullScreen ? 1920.0f : 1536.0f) << c.save;
    EXPECT_EQ(Main::main->SaveData.FullScreen, std::string(c.save).find("true") != std::string::npos)
        << "the save keeps its own mode";
  }
}

TEST_F(MainTest, FrameTimeLabelUpdatesOnlyWhileTheOverlayShows) {
  Main& root = Start();
  ASSERT_FALSE(root.ShowBuildVersion);
  driver.RunFrames(10);
  EXPECT_EQ(root.BuildFPS->text(), "");
  // The modifiers have to be down while B is pressed; the last lines of the test show that B alone
  // leaves the overlay hidden.
  driver.Hold("Left Ctrl");
  driver.Hold("Left Alt");
  driver.Press("B");
  driver.Release("Left Ctrl");
  driver.Release("Left Alt");
  EXPECT_TRUE(root.ShowBuildVersion);
  EXPECT_EQ(driver.Probe("root.overlay"), "true");
  EXPECT_TRUE(root.BuildVersion->transform().parent()->gameObject().activeSelf());
  driver.RunFrames(1);
  // A test frame lasts a sixtieth of a second, which is 16.67 ms and is shown with one decimal.
  EXPECT_EQ(root.BuildFPS->text(), "16.7 ms (60 fps)");

  driver.Hold("Left Ctrl");
  driver.Hold("Left Alt");
  driver.Press("V");
  driver.Release("Left Ctrl");
  driver.Release("Left Alt");
  EXPECT_FALSE(root.ShowBuildVersion);
  // Emptied by hand so that an update made while the overlay is hidden would put text back.
  root.BuildFPS->SetText("");
  driver.RunFrames(5);
  EXPECT_EQ(root.BuildFPS->text(), "");
  driver.Press("B");
  EXPECT_FALSE(root.ShowBuildVersion) << "B alone does nothing";
}

TEST_F(MainTest, SpeedKeysToggleBackToNormalSpeed) {
  driver.services().root.config.CheatMode = true;
  Main& root = Start();
  ASSERT_TRUE(root.isCheatEnabled());
  float& scale = driver.engine().time().timeScale;
  // F4 slows to 0.1 and F5 speeds up to 5, but from a changed speed either key first returns to 1.
  // That is why F5 has to be pressed twice to get from 0.1 to 5.
  driver.Press("F4");
  EXPECT_FLOAT_EQ(scale, 0.1f);
  driver.Press("F5");
  EXPECT_FLOAT_EQ(scale, 1.0f);
  driver.Press("F5");
  EXPECT_FLOAT_EQ(scale, 5.0f);
  driver.Press("F4");
  EXPECT_FLOAT_EQ(scale, 1.0f);
}

TEST_F(MainTest, SpeedKeysNeedCheats) {
  Main& root = Start();
  ASSERT_FALSE(root.isCheatEnabled());
  driver.Press("F5");
  driver.Press("F4");
  EXPECT_FLOAT_EQ(driver.engine().time().timeScale, 1.0f);
}

TEST_F(MainTest, DebugBuildsTurnCheatsOn) {
  driver.services().root.debugBuild = true;
  EXPECT_TRUE(Start().isCheatEnabled());
}

// Counts what the root asks of the achievements and where it sends its keys.
struct RootCalls : RootAchievements, RootKeys {
  void Start() override { ++starts; }
  void Check() override { ++checks; }
  void Back() override { keys += "back "; }
  void Confirm() override { keys += "confirm "; }
  int starts = 0;
  int checks = 0;
  std::string keys;
};

TEST_F(MainTest, AchievementsStartWithTheGameAndAreCheckedEveryTwoSecondsOfGameTime) {
  RootCalls calls;
  driver.services().root.achievements = &calls;
  Main& root = Start();
  EXPECT_EQ(calls.starts, 1);
  const int& checks = calls.checks;
  // Set by hand so that the time used by startup does not count. Checks then fall at about 2, 4
  // and 6 seconds: none after 1.9, one after 2.1 and three after 6.1. The timer has started again
  // by 2.1, with about 1.9 left.
  root.TimeToCheckAchievements = 2;
  driver.Run(1.9);
  EXPECT_EQ(checks, 0);
  driver.Run(0.2);
  EXPECT_EQ(checks, 1);
  EXPECT_GT(root.TimeToCheckAchievements, 1.5f);
  driver.Run(4.0);
  EXPECT_EQ(checks, 3);
}

TEST_F(MainTest, BackAndConfirmKeysGoWhereTheRootSendsThem) {
  RootCalls calls;
  driver.services().root.keys = &calls;
  Start();
  driver.Press("Escape");
  driver.Press("Return");
  driver.Press("Space");
  // Space adds nothing here: Escape is the back key and Return the confirm key.
  EXPECT_EQ(calls.keys, "back confirm ");
}

TEST_F(MainTest, FocusLossSavesOnceTheThrottleAllows) {
  Main& root = Start();
  root.SaveData.playerList.emplace_back("Ana");
  root.SaveData.ActivePlayerIndex = 0;
  const auto file = std::filesystem::path(root.SaveFolder) / "save.sav";
  // LastSavingTickCount gives the seconds since the last save or, before one, since the start.
  // Losing focus below one second writes nothing; the later loss writes the file and sets the
  // count back.
  driver.engine().SetApplicationFocus(false);
  EXPECT_FALSE(std::filesystem::exists(file)) << "within the first second after start";
  driver.Run(1.0);
  EXPECT_GE(root.LastSavingTickCount(), 1.0);
  driver.engine().SetApplicationFocus(false);
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_LT(root.LastSavingTickCount(), 0.1);
}

TEST_F(MainTest, QuitStoresTheScreenModeAndLogsTheRunTime) {
  Main& root = Start();
  root.SetFullScreen(false);
  driver.engine().Quit();
  // Windowed mode is stored as 0, so the default of -1 tells a stored value from a missing key.
  EXPECT_EQ(driver.engine().prefs().GetInt(MainBase::kFullScreenKey, -1), 0);
  EXPECT_TRUE(driver.Logged("Application ending after "));
}

TEST_F(MainTest, FadesRunTheirCallbacksAndHideThePictureAfterFadingOut) {
  Main& root = Start();
  eng::Image& black = *root.BlackFront;
  bool faded = false;
  root.FadeInBlack([&faded] { faded = true; }, 1);
  EXPECT_TRUE(black.gameObject().activeSelf());
  // The fade takes between 0.4 and 0.55 seconds: at the first check the picture is still partly
  // transparent, at the second it is opaque and the callback has run.
  driver.Run(0.4);
  EXPECT_FALSE(faded);
  EXPECT_LT(black.color().a, 1);
  driver.Run(0.15);
  EXPECT_TRUE(faded);
  EXPECT_FLOAT_EQ(black.color().a, 1);
  // The version overlay keeps a higher sibling index than the black picture, so raising the
  // picture for a fade must not put it last.
  EXPECT_GT(root.BuildVersion->transform().parent()->GetSiblingIndex(), black.transform().GetSiblingIndex());

  bool cleared = false;
  root.FadeOutBlack([&cleared] { cleared = true; });
  driver.Run(0.35);
  EXPECT_TRUE(cleared);
  EXPECT_FALSE(black.gameObject().activeSelf());
}

TEST_F(MainTest, LoadedSettingsAreApplied) {
  // Written before Start(), since the root loads the save during startup. The volumes still need
  // the fixed step below to reach the audio.
  WriteSave(R"({"FullScreen":false,"MusicVolume":0.2,"SfxVolume":0.4,"GameLanguage":"Portuguese"})");
  Main& root = Start();
  FixedStep();
  EXPECT_FALSE(screen->FullScreen());
  EXPECT_EQ(screen->CurrentResolution().x, 1536);
  EXPECT_FLOAT_EQ(driver.engine().audio().MusicVolume(), 0.2f);
  EXPECT_FLOAT_EQ(driver.engine().audio().SfxVolume(), 0.4f);
  EXPECT_EQ(root.SaveData.GameLanguage, "Portuguese");
  EXPECT_EQ(driver.Probe("root.language"), "Portuguese");
}

TEST_F(MainTest, NoSaveTakesTheCursorFromTheEdition) {
  // The setting is the opposite of the saved field: true here gives CustomCursor false when there
  // is no save to read it from.
  driver.services().root.config.NoCustomCursor = true;
  EXPECT_FALSE(Start().SaveData.CustomCursor);
}

}  // namespace
}  // namespace game::test
