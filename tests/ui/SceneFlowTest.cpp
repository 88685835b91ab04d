/*
 * Drives the scene changes from start to menu frame by frame: the preloading screen with its
 * stored settings and consent dialogs, the publisher splash, and the loading screen that LoadLevel
 * puts between two scenes. The tests share the fixture's Scene and RunUntilScene, which poll the
 * active scene's name against engine time. Publisher, save file and pictures are put in place
 * before StartFree, while preferences are set after it and before the preloading scene loads.
 * Screen state is sampled after each frame where the order of events matters, as with the bar, the
 * logo cards and the black overlay.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animate/TweenShortcuts.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Scene.h"
#include "engine/data/Prefs.h"
#include "engine/draw/DrawList.h"
#include "engine/net/Links.h"
#include "engine/text/FontMetrics.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/Loading.h"
#include "ui/LoadingScreen.h"
#include "ui/Logo.h"
#include "ui/PreLoading.h"
#include "ui/PublisherSplash.h"
#include "ui/SpriteFadeInOut.h"
#include "ui/UiFixture.h"
#include "ui/formAppTracking.h"
#include "ui/formExtras.h"

namespace game::test {
namespace {

class SceneFlowTest : public UiFixture {
 protected:
  // With no active scene the name is empty, so the polling loops simply keep going.
  std::string Scene() {
    eng::Scene* s = driver.engine().scenes().activeScene();
    return s ? s->name() : std::string();
  }
  // Runs frame by frame until the scene is `name` or `limit` seconds pass.
  bool RunUntilScene(const std::string& name, double limit) {
    // The limit counts engine time, which moves only as frames run. If the scene is already the
    // wanted one, no frame is run at all; if time runs out, the result is false and the caller's
    // ASSERT stops the test.
    const double t0 = Now();
    while (Scene() != name && Now() - t0 < limit) driver.RunFrames(1);
    return Scene() == name;
  }
  void TearDown() override {
    // Both are statics and outlive the test. A test that ends in the middle of a load would
    // otherwise hand its loading flag and target level to the next one in the same process.
    LoadingScreen::LoadingNow = false;
    LoadingScreen::LevelToLoad = "mainmenu";
    UiFixture::TearDown();
  }
};

TEST_F(SceneFlowTest, AnInstantLoadStillFillsTheBarAndCollapsesTheLogoAtNinetyPercent) {
  Main& root = StartFree();
  // With a load that takes no time, whatever time the bar needs comes from its own pacing and not
  // from waiting for the scene.
  driver.engine().scenes().emulatedLoadSeconds = 0;
  LoadingScreen::LoadLevel("mainmenu");
  EXPECT_TRUE(LoadingScreen::LoadingNow);
  EXPECT_EQ(LoadingScreen::LevelToLoad, "mainmenu");
  // LoadLevel blocks the UI for far longer than a load should take. The later check for less than
  // 3.1 shows that this block was lifted, not merely that it ran down.
  EXPECT_GE(root.BlockedUITickCount, 100.0f);
  ASSERT_TRUE(RunUntilScene("loading", 1.0));
  driver.RunFrames(1);

  // The pointer is used again after the main menu has loaded, so the panel must outlive the
  // loading scene and end up hidden, not destroyed.
  Loading* panel = Loading::instance;
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->FillBar && panel->Logo);
  Logo& logo = *panel->Logo;
  std::vector<float> widths;
  double firstWidthAt = -1, fullAt = -1, ninetyAt = -1;
  bool cardsRestingAtNinety = false;
  const double t0 = Now();
  while (Scene() == "loading" && Now() - t0 < 10) {
    driver.RunFrames(1);
    // Once the panel is hidden its width no longer counts, so the last entry in widths is what the
    // player last saw: the full 483.
    if (!panel->gameObject().activeSelf()) break;
    const float w = panel->FillBar->sizeDelta().x;
    EXPECT_FLOAT_EQ(panel->FillBar->sizeDelta().y, 56);
    if (!widths.empty()) {
      EXPECT_GE(w, widths.back()) << "the bar never runs backwards";
    }
    EXPECT_GE(w, 20);
    widths.push_back(w);
    if (firstWidthAt < 0) firstWidthAt = Now();
    // Ninety percent is 483 * 0.9 = 434.7, and the 0.01 of slack lets a rounded width such as
    // 434.695 count. Only the first frame to reach it is recorded, and Card4 must still be at its
    // dealt position on that frame.
    if (ninetyAt < 0 && w >= 483 * 0.9f - 0.01f) {
      ninetyAt = Now();
      cardsRestingAtNinety = logo.Card4->anchoredPosition() == logo.Card4Position;
    }
    if (fullAt < 0 && w >= 483 - 0.01f) fullAt = Now();
    // By 0.45 s after the ninety percent mark the cards must have reached the centre of the stack.
    // The window closes at 0.5 s, so what the cards do later is left open.
    if (ninetyAt > 0 && Now() - ninetyAt > 0.45 && Now() - ninetyAt < 0.5) {
      for (eng::RectTransform* card : {logo.Card1.get(), logo.Card2.get(), logo.Card3.get(), logo.Card4.get()})
        EXPECT_NEAR(card->anchoredPosition().Length(), 0, 1e-3) << "collapsed onto the stack";
    }
  }
  ASSERT_FALSE(widths.empty());
  EXPECT_FLOAT_EQ(widths.front(), 20);
  EXPECT_FLOAT_EQ(widths.back(), 483);
  ASSERT_GT(ninetyAt, 0);
  EXPECT_TRUE(cardsRestingAtNinety) << "the cards were dealt out until the collapse";
  EXPECT_GE(fullAt - firstWidthAt, 1.0) << "0.01 per 0.01 s: at least a second of filling";

  ASSERT_TRUE(RunUntilScene("mainmenu", 3.0));
  EXPECT_FALSE(LoadingScreen::LoadingNow);
  // The loading's long block is gone; only the menu's own opening block
  // (its frames sliding in, 3 s) remains, and it runs out.
  driver.RunFrames(2);
  EXPECT_LT(root.BlockedUITickCount, 3.1f);
  // At most 3.1 s of blocking is left at this point, so 3.2 s outlasts it.
  driver.Run(3.2);
  EXPECT_FALSE(root.IsUiBlocked());
  EXPECT_FALSE(panel->gameObject().activeSelf());
}

// Whether this frame shows nothing but the root's black overlay: it is drawn
// opaque and nothing visible is drawn over it.
bool ScreenIsBlack(eng::Engine& engine, const eng::Image& black) {
  // Building the draw list needs font metrics, and one constant set serves every call.
  static const eng::FixedFontMetrics fonts;
  eng::DrawList list;
  list.Build(engine, fonts);
  bool covered = false;
  // Items are visited in drawing order, so the later one decides. A logo at alpha 0.5 followed by
  // the overlay at 1 gives black; the overlay at 1 followed by the logo at 0.5 does not.
  for (const eng::DrawItem& item : list.items()) {
    float alpha = item.color.a;
    if (item.kind == eng::DrawKind::Triangles) {
      // Triangles carry a colour per vertex, so the item's own alpha is not used. The strongest
      // vertex counts: alphas 0, 0 and 0.6 make the item visible at 0.6.
      alpha = 0;
      for (uint32_t i = 0; i < item.vertexCount; ++i)
        alpha = std::max(alpha, list.vertices()[item.firstVertex + i].color.a);
    }
    if (item.source == &black) {
      covered = alpha > 0.99f;
    } else if (covered && alpha > 0.02f) {
      covered = false;
    }
  }
  return covered;
}

TEST_F(SceneFlowTest, ASceneChangeShowsTheLoadingScreenAndNoLongerBlackThanAFade) {
  Main& root = StartFree();
  // Half a second of loading leaves frames in which the panel can be seen between the two fades.
  driver.engine().scenes().emulatedLoadSeconds = 0.5;
  LoadingScreen::LoadLevel("mainmenu");
  double blackFor = 0, longest = 0;
  bool panelSeen = false;
  const double t0 = Now();
  while (Scene() != "mainmenu" && Now() - t0 < 10) {
    driver.RunFrames(1);
    const bool black = ScreenIsBlack(driver.engine(), *root.BlackFront);
    // Any frame that is not black resets the count, so longest holds the longest unbroken stretch
    // and not the total. Black stretches of 0.3 s and 0.2 s with a visible frame between them give
    // 0.3, not 0.5.
    blackFor = black ? blackFor + driver.engine().time().deltaTime : 0;
    longest = std::max(longest, blackFor);
    panelSeen |= !black && Scene() == "loading";
  }
  ASSERT_EQ(Scene(), "mainmenu");
  EXPECT_TRUE(panelSeen) << "the logo and the bar are seen while the scene loads";
  EXPECT_LE(longest, MainBase::kFadeInSeconds);
}

TEST_F(SceneFlowTest, LoadLevelEmptiesTheDialogListAndTheSceneChangeTakesTheDialog) {
  StartFree();
  Dialog& dialog = MakeDialog("formLevelCompleted");
  Dialogs::ShowDialog(dialog);
  driver.Run(1.0);
  // The dialog is destroyed during the test, and the plain reference would then dangle. The Ref
  // turns false instead, which is what the check after the scene change reads.
  const eng::Ref<Dialog> ref(&dialog);
  LoadingScreen::LoadLevel("mainmenu");
  EXPECT_TRUE(Dialogs::Modals.empty());
  EXPECT_TRUE(ref->gameObject().activeSelf()) << "not hidden: it goes with its scene";
  ASSERT_TRUE(RunUntilScene("loading", 1.0));
  driver.RunFrames(1);
  EXPECT_FALSE(ref) << "destroyed with the old scene";
  EXPECT_EQ(driver.Probe("loading.now"), "true");
}

// The volumes and language in the settings store, or none stored (the
// save's own values stand).
struct StoredSettingsCase {
  const char* what;
  bool stored;
  float sfx, music;
  const char* language;
};

class PreLoadingSettingsTest : public SceneFlowTest, public ::testing::WithParamInterface<StoredSettingsCase> {};

TEST_P(PreLoadingSettingsTest, ThePreloadingScreenAppliesTheStoredVolumesAndLanguage) {
  const StoredSettingsCase& c = GetParam();
  // The save is written before the root starts, so the root first holds music 0.4 and effects 0.5.
  // In the Stored case the preloading scene must then replace them with 0.3 and 0.2, in the audio
  // manager as well as in SaveData.
  WriteSave(R"({"MusicVolume":0.4,"SfxVolume":0.5,"GameLanguage":"English"})");
  Main& root = StartFree();
  eng::Prefs& prefs = driver.engine().prefs();
  // Clearing comes after the start, so the NoneStored case finds an empty store even if starting
  // the root wrote to it.
  prefs.DeleteAll();
  if (c.stored) {
    prefs.SetFloat("SfxVolume", c.sfx);
    prefs.SetFloat("MusicVolume", c.music);
    prefs.SetString("Language", c.language);
  }
  ASSERT_TRUE(driver.Load(PreLoading::kSceneName));
  driver.Run(0.5);
  EXPECT_FLOAT_EQ(driver.engine().audio().SfxVolume(), c.sfx);
  EXPECT_FLOAT_EQ(driver.engine().audio().MusicVolume(), c.music);
  EXPECT_FLOAT_EQ(root.SaveData.SfxVolume, c.sfx) << "the root keeps them, not the values it read before";
  EXPECT_FLOAT_EQ(root.SaveData.MusicVolume, c.music);
  EXPECT_EQ(driver.Probe("root.language"), c.language);
}

// The NoneStored row repeats the volumes and language of the save written in the test, effects
// first. Those numbers must be changed together.
INSTANTIATE_TEST_SUITE_P(Stored, PreLoadingSettingsTest,
                         ::testing::Values(StoredSettingsCase{"Stored", true, 0.2f, 0.3f, "Portuguese"},
                                           StoredSettingsCase{"NoneStored", false, 0.5f, 0.4f, "English"}),
                         [](const auto& info) { return std::string(info.param.what); });

struct TermsCase {
  const char* what;
  Publisher publisher;
  int accepted;
  bool asks;
};

class PreLoadingTermsTest : public SceneFlowTest, public ::testing::WithParamInterface<TermsCase> {};

TEST_P(PreLoadingTermsTest, WaitsForTheTermsDialogOnlyWhenTheStoreEditionNeedsIt) {
  const TermsCase& c = GetParam();
  driver.services().root.config.Publisher = c.publisher;
  StartFree();
  driver.engine().prefs().SetInt(PreLoading::kTermsKey, c.accepted);
  ASSERT_TRUE(driver.Load(PreLoading::kSceneName));
  driver.Run(2.0);
  auto* pre = driver.engine().FindObjectOfType<PreLoading>();
  ASSERT_NE(pre, nullptr);
  Dialog& terms = *pre->formTermsPrivacy;
  if (!c.asks) {
    EXPECT_FALSE(terms.gameObject().activeSelf());
    // A non-null async marks that the next scene has begun to load. The terms tests use it to tell
    // waiting from moving on.
    EXPECT_NE(pre->async, nullptr) << "straight to loading";
    ASSERT_TRUE(RunUntilScene("splash", 5.0));
    return;
  }
  EXPECT_TRUE(terms.gameObject().activeSelf());
  EXPECT_EQ(Dialogs::Top(), &terms);
  EXPECT_EQ(driver.Probe("dialog"), "formTermsPrivacy");
  driver.Run(5.0);
  EXPECT_EQ(pre->async, nullptr) << "nothing loads while the terms are open";
  EXPECT_EQ(Scene(), PreLoading::kSceneName);
  // Return presses the acceptance, which is stored.
  driver.Press("Return");
  driver.Run(1.0);
  EXPECT_EQ(driver.engine().prefs().GetInt(PreLoading::kTermsKey, 0), 1);
  EXPECT_NE(pre->async, nullptr);
  ASSERT_TRUE(RunUntilScene("splash", 5.0));
}

// Each of the last two rows differs from the first in one respect: terms already accepted, or an
// edition that is not a store one. Either is enough to skip the dialog.
INSTANTIATE_TEST_SUITE_P(Editions, PreLoadingTermsTest,
                         ::testing::Values(TermsCase{"StoreNotAccepted", Publisher::WinStore, 0, true},
                                           TermsCase{"StoreAccepted", Publisher::WinStore, 1, false},
                                           TermsCase{"DesktopNotAccepted", Publisher::Default, 0, false}),
                         [](const auto& info) { return std::string(info.param.what); });

// The consent flow of a store edition: the tracking request (on editions for
// systems that have one) goes at once, since this system asks nothing, then
// the terms wait for Accept while their pages open in the browser.
struct ConsentCase {
  const char* what;
  Publisher publisher;
  bool asksTracking;
};

class PreLoadingConsentTest : public SceneFlowTest, public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(PreLoadingConsentTest, TrackingAsksNothingHereAndTheTermsPagesOpenInTheBrowser) {
  const ConsentCase& c = GetParam();
  auto recorder = std::make_unique<eng::RecordingLinkOpener>();
  // The recorder is about to be moved into links, so a reference is kept to read its list later.
  // Moving the unique_ptr passes on ownership but leaves the object where it is.
  eng::RecordingLinkOpener& opened = *recorder;
  eng::Links links(std::move(recorder));
  driver.services().menu.links = &links;
  driver.services().root.config.Publisher = c.publisher;
  StartFree();
  driver.engine().prefs().SetInt(PreLoading::kTermsKey, 0);
  ASSERT_TRUE(driver.Load(PreLoading::kSceneName));
  auto* pre = driver.engine().FindObjectOfType<PreLoading>();
  ASSERT_NE(pre, nullptr);
  eng::GameObject& tracking = pre->formAppTracking->gameObject();
  EXPECT_TRUE(tracking.GetComponentsInChildren<eng::Button>(true).empty()) << "nothing to press for nothing";
  // Checked straight after Load, before any frame has run: one frame later the form has already
  // closed itself, and the two editions would look the same.
  EXPECT_EQ(tracking.activeSelf(), c.asksTracking);
  driver.RunFrames(1);
  EXPECT_FALSE(tracking.activeSelf());
  EXPECT_EQ(driver.Logged(formAppTracking::kNoPermission), c.asksTracking);

  driver.Run(2.0);
  ASSERT_EQ(driver.Probe("dialog"), "formTermsPrivacy");
  ASSERT_TRUE(driver.Click("btPrivacy"));
  ASSERT_TRUE(driver.Click("btTerms"));
  // The addresses are compared in click order, privacy before terms. Opening a page twice would
  // fail as well.
  EXPECT_EQ(opened.opened,
            (std::vector<std::string>{formExtras::MakerSite + "/policy/", formExtras::MakerSite + "/terms/"}));
  driver.Run(1.0);
  EXPECT_EQ(driver.Probe("dialog"), "formTermsPrivacy") << "the pages leave it open";
  EXPECT_EQ(pre->async, nullptr);
  ASSERT_TRUE(driver.Click("btAccept"));
  driver.Run(1.0);
  EXPECT_EQ(driver.engine().prefs().GetInt(PreLoading::kTermsKey, 0), 1);
  EXPECT_NE(pre->async, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Editions, PreLoadingConsentTest,
                         ::testing::Values(ConsentCase{"IosStore", Publisher::IosStoreFree, true},
                                           ConsentCase{"AndroidStore", Publisher::AndroidStoreFree, false}),
                         [](const auto& info) { return std::string(info.param.what); });

// The smallest file that reads as a JPEG of the given size: start of image
// and a baseline frame header.
std::string Jpeg(int width, int height) {
  std::string b = "\xFF\xD8\xFF\xE0";
  // The length is passed explicitly because the bytes contain zeros, and a plain literal would end
  // at the first one.
  b += std::string("\x00\x04\x00\x00", 4);
  b += "\xFF\xC0";
  // The segment length 0x0B is 11 and counts itself: 2 length bytes, the 0x08, 4 bytes of size and
  // the 4 closing bytes. It must change if bytes are added.
  b += std::string("\x00\x0B\x08", 3);
  // Height comes before width, each with its high byte first. For 1366 by 768 the bytes are 03 00
  // 05 56.
  b += static_cast<char>(height >> 8);
  b += static_cast<char>(height & 0xFF);
  b += static_cast<char>(width >> 8);
  b += static_cast<char>(width & 0xFF);
  b += std::string("\x01\x01\x11\x00", 4);
  return b;
}

TEST(PublisherSplashPictures, ReadsTheSizeFromTheHeaderAndRefusesWhatIsNotAJpeg) {
  const auto size = PublisherSplash::JpegSize(Jpeg(1366, 768));
  ASSERT_TRUE(size);
  EXPECT_EQ(*size, (eng::Vec2{1366, 768}));
  EXPECT_FALSE(PublisherSplash::JpegSize("not a picture"));
  // The first 12 bytes end with the frame's length field (4 + 4 + 2 + 2), so the height, which
  // starts at offset 13, is not there to read.
  EXPECT_FALSE(PublisherSplash::JpegSize(Jpeg(1366, 768).substr(0, 12))) << "cut off before the frame header";
  EXPECT_FALSE(PublisherSplash::JpegSize(Jpeg(0, 768)));
}

TEST_F(SceneFlowTest, ThePublisherSplashIgnoresATapInTheFirstSecond) {
  WriteShared("splash1.jpg", Jpeg(1366, 768));
  // Ten bytes stop right after the frame marker, so no size can be read and the width passed in
  // does not matter.
  WriteShared("splash2.jpg", Jpeg(99999 & 0xFFFF, 768).substr(0, 10));
  StartFree();
  ASSERT_TRUE(driver.Load(PublisherSplash::kSceneName));
  driver.RunFrames(1);
  auto* splash = driver.engine().FindObjectOfType<PublisherSplash>();
  ASSERT_NE(splash, nullptr);
  EXPECT_EQ(splash->Splash1, (share.path() / "splash1.jpg").string());
  EXPECT_TRUE(splash->Splash2.empty()) << "a bad picture is skipped";
  // A short fade lets the black clear well within the first second, so the first tap below is
  // ignored because of its timing and not because the picture is still covered.
  splash->Black->FadeTime = 0.2f;
  driver.Run(0.6);
  ASSERT_TRUE(splash->Black->IsClear());
  driver.Press("Space");
  driver.Run(0.3);
  EXPECT_EQ(splash->SplashNow, 1);
  EXPECT_FALSE(splash->Completed);
  // The first tap came at about 0.6 s. This brings the time to about 1.2 s, past the first second,
  // so the same key now counts.
  driver.Run(0.3);
  driver.Press("Space");
  driver.RunFrames(1);
  EXPECT_TRUE(splash->Completed) << "with no second picture the splash ends";
  // The counter still moves on to 2 although Splash2 is empty, so SplashNow alone does not tell
  // that a second picture is on screen.
  EXPECT_EQ(splash->SplashNow, 2);
  ASSERT_TRUE(RunUntilScene("splash", 2.0));
}

}  // namespace
}  // namespace game::test
