/*
 * Checks that the options dialog and the root's SaveData stay in step: stored values decide what
 * the dialog shows, and choices made in it reach SaveData. Open shows the root's own dialog and
 * runs two frames, after which the tests call the component's handlers and set its toggles and
 * sliders directly. Anything the dialog should pick up when shown is therefore set before Open.
 * Panel animations take kPanelSeconds, so a test that needs a finished panel runs slightly past
 * that. The last fixture opens the same dialog over a table with a card on it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/SaveCodec.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/util/Localization.h"
#include "table/TableTest.h"
#include "ui/SelectLanguage.h"
#include "ui/UiFixture.h"
#include "ui/interfaceOptions.h"

namespace game::test {
namespace {

class OptionsDialogTest : public UiFixture {
 protected:
  // The root's options dialog shown over an empty scene.
  interfaceOptions& Open() {
    // A root that is already running is reused, so SaveData or Config values a test has set on it
    // survive. Only when there is none does StartFree make one, with an empty scene and no UI
    // block left.
    Main& root = Main::main ? *Main::main : StartFree();
    Dialogs::ShowDialog(*root.formOptions);
    driver.RunFrames(2);
    return *root.formOptions->GetComponent<interfaceOptions>();
  }
};

struct FlagCase {
  const char* stored;
  const char* flag;
  int toggle;
};

TEST_F(OptionsDialogTest, StoredLanguageChoosesFlagAndLanguageToggle) {
  // Polish, Czech and Japanese have no mark of their own and must land on the same one as English:
  // flag Usa, toggle 0. The other four each have their own flag and toggle number.
  const FlagCase cases[] = {
      {"Polish", "Usa", 0},
      {"Czech", "Usa", 0},
      {"Japanese", "Usa", 0},
      {"English", "Usa", 0},
      {"Portuguese (Brazil)", "Brazil", 3},
      {"German", "Germany", 2},
      {"Spanish", "Spain", 5},
      {"French", "France", 4},
  };
  for (const FlagCase& c : cases) {
    SCOPED_TRACE(c.stored);
    EXPECT_STREQ(LanguageMarkOf(c.stored).flag, c.flag);
    EXPECT_EQ(LanguageMarkOf(c.stored).toggle, c.toggle);
  }
  Main& root = StartFree();
  root.SaveData.GameLanguage = "Polish";
  interfaceOptions& options = Open();
  EXPECT_EQ(options.btFlag->sprite(), "HudAtlas/Usa");
  EXPECT_TRUE(options.btFlag->transform().parent()->gameObject().activeSelf());
  EXPECT_FALSE(options.btnCredits->activeSelf());
  options.Language();
  driver.Run(interfaceOptions::kPanelSeconds + 0.1);
  ASSERT_TRUE(options.LanguageToggles[0]);
  EXPECT_TRUE(options.LanguageToggles[0]->isOn());
  EXPECT_TRUE(options.LanguagePanel->enabled());
  EXPECT_EQ(SoundCount(interfaceOptions::kOpenSound), 1);
}

TEST_F(OptionsDialogTest, LanguageButtonStoresItsNameAndTurnsTheFlag) {
  interfaceOptions& options = Open();
  options.Language();
  driver.Run(interfaceOptions::kPanelSeconds + 0.1);
  eng::Toggle* brazil = options.LanguageToggles[3].get();
  ASSERT_NE(brazil, nullptr);
  brazil->SetIsOn(true);
  // One choice yields two different names: the save keeps the full button name, "Portuguese
  // (Brazil)", while the localization reports plain "Portuguese". Code comparing the two must not
  // expect them to match.
  EXPECT_EQ(Main::main->SaveData.GameLanguage, "Portuguese (Brazil)");
  EXPECT_EQ(options.btFlag->sprite(), "HudAtlas/Brazil");
  EXPECT_EQ(driver.engine().localization().CurrentLanguage(), "Portuguese");
  options.LanguageClose();
  driver.Run(interfaceOptions::kPanelSeconds + 0.1);
  EXPECT_FALSE(options.LanguagePanel->gameObject().activeSelf());
}

TEST_F(OptionsDialogTest, ChoosingBackTwoLightsOnlyItsHighlight) {
  interfaceOptions& options = Open();
  options.CardBack();
  driver.Run(interfaceOptions::kPanelSeconds + 0.1);
  EXPECT_FLOAT_EQ(options.CardPanel->alpha(), 1);
  EXPECT_TRUE(options.CardBack1->isOn());
  options.CardBack2->SetIsOn(true);
  driver.RunFrames(1);
  EXPECT_EQ(Main::main->SaveData.CardDeck, 2);
  EXPECT_FALSE(options.CardBack1Glow->activeSelf());
  EXPECT_TRUE(options.CardBack2Glow->activeSelf());
  EXPECT_FALSE(options.CardBack3Glow->activeSelf());
  // Backs and fronts are separate groups: choosing back 2 must leave the highlight of front 1 lit,
  // and only choosing front 2 moves it.
  EXPECT_TRUE(options.CardFront1Glow->activeSelf());
  options.CardFront2->SetIsOn(true);
  driver.RunFrames(1);
  EXPECT_EQ(Main::main->SaveData.CardFront, 2);
  EXPECT_FALSE(options.CardFront1Glow->activeSelf());
  EXPECT_TRUE(options.CardFront2Glow->activeSelf());
  options.CardBackClose();
  driver.Run(interfaceOptions::kPanelSeconds + 0.1);
  EXPECT_FALSE(options.CardPanel->gameObject().activeSelf());
}

TEST_F(OptionsDialogTest, ShowingBacksUpAndControlsReachTheSettings) {
  Main& root = StartFree();
  root.SaveData.MusicVolume = 0.8f;
  root.SaveData.ShowHelp = true;
  interfaceOptions& options = Open();
  EXPECT_FLOAT_EQ(options.MusicVolume->value(), 0.8f);
  EXPECT_TRUE(options.cbShowHelp->isOn());
  options.MusicVolume->SetValue(0.25f);
  options.SFXVolume->SetValue(0.5f);
  options.cbShowHelp->SetIsOn(false);
  EXPECT_FLOAT_EQ(root.SaveData.MusicVolume, 0.25f);
  EXPECT_FLOAT_EQ(root.SaveData.SfxVolume, 0.5f);
  EXPECT_FALSE(root.SaveData.ShowHelp);
  // Showing the dialog took the backup, after 0.8 was set and before the slider wrote 0.25.
  // Restore therefore brings back 0.8, which it could not do if the backup were taken on each
  // change.
  root.SaveData.Restore();
  EXPECT_FLOAT_EQ(root.SaveData.MusicVolume, 0.8f);
}

TEST_F(OptionsDialogTest, OkSavesAndCloses) {
  Main& root = StartFree();
  root.SaveData.playerList.emplace_back("Ana");
  root.SaveData.ActivePlayerIndex = 0;
  interfaceOptions& options = Open();
  driver.Run(1.5);
  // The deck is set in SaveData directly, so this test depends on Ok alone and not on the toggles.
  Main::main->SaveData.CardDeck = 3;
  options.Ok();
  driver.Run(1.0);
  EXPECT_FALSE(Main::main->formOptions->activeSelf());
  std::ifstream file(std::filesystem::path(Main::main->SaveFolder) / "save.sav", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // The file is decoded over a fresh SaveData rather than the live one, so the deck compared below
  // is not simply the value set in memory.
  SaveData saved;
  ASSERT_TRUE(SaveCodec::DecodeOver(text, saved, nullptr)) << text;
  EXPECT_EQ(saved.CardDeck, 3);
}

TEST_F(OptionsDialogTest, FixedLanguageBuildShowsCreditsInsteadOfTheFlag) {
  Main& root = StartFree();
  root.Config.GameLanguage = GameLanguage::German;
  interfaceOptions& options = Open();
  EXPECT_FALSE(options.btFlag->transform().parent()->gameObject().activeSelf());
  EXPECT_TRUE(options.btnCredits->activeSelf());
}

// Over a level: a card back chosen in the options shows on the table at once.
class OptionsDialogOverTableTest : public ::test::TableTest {};

TEST_F(OptionsDialogOverTableTest, ChosenBackRedrawsTheTableAtOnce) {
  driver.services().levelMakesRoot = true;
  OpenEmpty();
  Card* card = Add(CardPosition::Mesa, 5, Naipe::Heart, CardType::Card, false);
  ASSERT_NE(card->backSprite, nullptr);
  ASSERT_NE(Main::main, nullptr);
  Dialogs::ShowDialog(*Main::main->formOptions);
  driver.RunFrames(2);
  auto& options = *Main::main->formOptions->GetComponent<interfaceOptions>();
  options.CardBack();
  driver.RunFrames(1);
  options.CardBack2->SetIsOn(true);
  // No frame runs between setting the toggle and this check, so the card must be redrawn within
  // the toggle's own change callback. A redraw put off to the next frame would fail here.
  EXPECT_NE(card->backSprite->sprite().find("backcard02"), std::string::npos) << card->backSprite->sprite();
}

}  // namespace
}  // namespace game::test
