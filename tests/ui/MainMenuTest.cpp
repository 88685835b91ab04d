/*
 * Checks the main menu over a chosen set of profiles: the first-launch name dialog, the profile
 * list, the checks on names, and what Play and Quit do. Many tests open the menu with OpenMenu;
 * those that need an odd active index, edition or profile state fill the root's data after
 * StartFree and load the scene themselves. A test that clicks in the menu first lets its opening
 * input block pass, while one that calls the menu's methods directly needs no wait. Results are
 * read back from the root's player list, the dialogs and the driver's probes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/FolderLock.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "ui/MainMenuFixture.h"
#include "ui/interfaceCreatePlayer.h"

namespace game::test {
namespace {

class MainMenuTest : public MainMenuFixture {};

TEST_F(MainMenuTest, FirstLaunchAsksForANameAfterASecondAndAHalfThatCannotBeCancelled) {
  MainMenu& menu = OpenMenu();
  ASSERT_TRUE(menu.formCreatePlayer);
  EXPECT_TRUE(Dialogs::IsOpen(*menu.formCreatePlayer));
  auto* group = menu.formCreatePlayer->GetComponent<eng::CanvasGroup>();
  // At 1.4 s the 1.5 s delay still holds alpha and sound back; at 1.9 s the dialog has begun to
  // appear while the 2 s input block still runs. It counts as open the whole time.
  driver.Run(1.4);
  EXPECT_EQ(group->alpha(), 0) << "the dialog shows only after 1.5 s";
  EXPECT_EQ(SoundCount("sfx_show"), 0);
  driver.Run(0.5);
  EXPECT_GT(group->alpha(), 0);
  EXPECT_EQ(SoundCount("sfx_show"), 1);
  EXPECT_TRUE(Main::main->IsUiBlocked()) << "the menu ignores input for at least 2 s";
  EXPECT_FALSE(Get<eng::Button>("formCreatePlayer/Frame/btCancel")->interactable());
  EXPECT_EQ(driver.Probe("menu.welcome"), "Welcome, Player!");

  // Escape cannot leave the first profile's dialog.
  RunPastBlock();
  driver.Press("Escape");
  driver.RunFrames(2);
  EXPECT_TRUE(Dialogs::IsOpen(*menu.formCreatePlayer));
}

TEST_F(MainMenuTest, WithProfilesTheFirstBecomesActiveAndNoDialogOpens) {
  Main& root = StartFree();
  root.SaveData.playerList.emplace_back("Ana");
  root.SaveData.playerList.emplace_back("Bo");
  // Out of range for two profiles, so the menu has to fall back to index 0. OpenMenu would set a
  // valid index, which is why it is not used here.
  root.SaveData.ActivePlayerIndex = 4;
  ASSERT_TRUE(driver.Load("mainmenu"));
  driver.Run(3);
  EXPECT_EQ(ActiveName(), "Ana");
  EXPECT_TRUE(Dialogs::Modals.empty());
  EXPECT_EQ(driver.Probe("menu.welcome"), "Welcome, Ana!");
}

TEST_F(MainMenuTest, TheFramesRiseWithTheirSoundsAndTheWelcomeGrows) {
  MainMenu& menu = OpenMenu({"Ana"});
  // After its first frame the menu has the play frame lowered by kFrameDrop and not yet rising, so
  // adding the drop gives the height at which it must end.
  const float playRest = menu.framePlay->anchoredPosition().y + MainMenu::kFrameDrop;
  driver.Run(0.45);
  EXPECT_EQ(SoundCount(MainMenu::kStoneSound), 0);
  EXPECT_EQ(menu.edWelcome->transform().localScale().x, 0);
  driver.Run(0.35);
  EXPECT_EQ(SoundCount(MainMenu::kStoneSound), 2);
  driver.Run(2.5);
  EXPECT_FLOAT_EQ(menu.framePlay->anchoredPosition().y, playRest);
  EXPECT_FLOAT_EQ(menu.edWelcome->transform().localScale().x, 1);
}

// Number of profiles and whether the New and Delete buttons should then be usable. At most five,
// the length of the names array.
struct ButtonCase {
  int profiles;
  bool canCreate;
  bool canDelete;
};

class ProfileButtons : public MainMenuFixture, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ProfileButtons, NewBelowFiveDeleteAboveOne) {
  const char* names[] = {"Ana", "Bo", "Cy", "Di", "Ed"};
  Main& root = StartFree();
  for (int i = 0; i < GetParam().profiles; ++i) root.SaveData.playerList.emplace_back(names[i]);
  root.SaveData.ActivePlayerIndex = GetParam().profiles - 1;
  ASSERT_TRUE(driver.Load("mainmenu"));
  driver.RunFrames(1);
  MainMenu::instance->ChangePlayer();
  driver.RunFrames(2);
  MainMenu_Players& list = *MainMenu_Players::instance;
  EXPECT_EQ(list.btNew->interactable(), GetParam().canCreate);
  EXPECT_EQ(list.btDelete->interactable(), GetParam().canDelete);
  EXPECT_EQ(list.SelectedIndex, GetParam().profiles - 1);
  // All slots are visited, so the unused ones are checked too: with three profiles, slots 0 to 2
  // are usable, only slot 2 is on, and the rest are off.
  for (int i = 0; i < MainMenu_Players::kMaxPlayers; ++i) {
    eng::Toggle& slot = *list.PlayersList[static_cast<size_t>(i)];
    const bool used = i < GetParam().profiles;
    EXPECT_EQ(slot.interactable(), used) << i;
    EXPECT_EQ(slot.isOn(), i == GetParam().profiles - 1) << i;
    if (used) {
      EXPECT_EQ(slot.gameObject().GetComponentInChildren<eng::Text>()->text(), std::string(" ") + names[i] + " ");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Counts, ProfileButtons,
                         ::testing::Values(ButtonCase{1, true, false}, ButtonCase{3, true, true},
                                           ButtonCase{5, false, true}));

TEST_F(MainMenuTest, DeletingTheMiddleOfThreeMakesTheLastActive) {
  OpenMenu({"Ana", "Bo", "Cy"});
  RunPastBlock();
  ASSERT_TRUE(driver.Click("btChangePlayer"));
  driver.Run(1);
  ASSERT_TRUE(driver.Click("Player2"));
  EXPECT_EQ(driver.Probe("profiles.selected"), "1");
  ASSERT_TRUE(driver.Click("btDelete"));
  driver.Run(1);
  EXPECT_EQ(Get<eng::Text>("deleteplayertext")->text(), "Delete Bo?");
  ASSERT_TRUE(driver.Click("dialogDeletePlayer/Frame/btYes"));
  driver.Run(1);
  // With Bo gone Cy moves from index 2 to 1, which is now the last; the selection reads 1 as
  // before but means Cy.
  EXPECT_EQ(Names(), "Ana,Cy");
  EXPECT_EQ(ActiveName(), "Cy");
  EXPECT_EQ(driver.Probe("profiles.selected"), "1");
  EXPECT_FALSE(IsOpen("dialogDeletePlayer"));
  EXPECT_TRUE(IsOpen("formPlayers"));
}

TEST_F(MainMenuTest, CancellingADeleteKeepsEveryProfile) {
  OpenMenu({"Ana", "Bo"});
  MainMenu::instance->ChangePlayer();
  driver.RunFrames(1);
  MainMenu_Players::instance->SetSelectedIndex(0);
  MainMenu_Players::instance->Delete();
  driver.RunFrames(1);
  ASSERT_TRUE(IsOpen("dialogDeletePlayer"));
  Get<eng::Button>("dialogDeletePlayer/Frame/btNo")->Press();
  driver.Run(1);
  EXPECT_EQ(Names(), "Ana,Bo");
  EXPECT_EQ(ActiveName(), "Ana");
}

TEST_F(MainMenuTest, ChoosingAnotherProfileWithOk) {
  OpenMenu({"Ana", "Bo"});
  RunPastBlock();
  ASSERT_TRUE(driver.Click("btChangePlayer"));
  driver.Run(1);
  ASSERT_TRUE(driver.Click("Player2"));
  ASSERT_TRUE(driver.Click("formPlayers/Frame/btOk"));
  driver.Run(1);
  EXPECT_EQ(ActiveName(), "Bo");
  EXPECT_FALSE(IsOpen("formPlayers"));
  driver.Run(0.1);
  EXPECT_EQ(driver.Probe("menu.welcome"), "Welcome, Bo!");
}

TEST_F(MainMenuTest, NamesAreComparedWithTheirCase) {
  OpenMenu({"Ana"});
  MainMenu::instance->ChangePlayer();
  driver.RunFrames(1);
  MainMenu_Players::instance->New();
  driver.RunFrames(1);
  auto* field = Get<eng::InputField>("edName");
  auto* ok = Get<eng::Button>("formCreatePlayer/Frame/btOk");
  EXPECT_TRUE(Get<eng::Button>("formCreatePlayer/Frame/btCancel")->interactable());

  ok->Press();
  driver.RunFrames(1);
  EXPECT_TRUE(IsOpen("formError"));
  EXPECT_EQ(Get<eng::Text>("formError/Frame/message")->text(), "Type a name.");
  // This closes the name dialog along with the error, so New has to open it again. After the
  // second refusal only the error is closed, and the same dialog takes the third name.
  Dialogs::CloseModals();

  MainMenu_Players::instance->New();
  driver.RunFrames(1);
  field->SetText("Ana");
  ok->Press();
  driver.RunFrames(1);
  EXPECT_EQ(Get<eng::Text>("formError/Frame/message")->text(), "Ana already exists.");
  EXPECT_EQ(Names(), "Ana");
  EXPECT_TRUE(IsOpen("formCreatePlayer")) << "a refused name leaves the dialog open";
  Dialogs::CloseDialog(*Get<Dialog>("formError"));

  // Past the save throttle's second since the store opened.
  driver.Run(1.1);
  field->SetText("ana");
  ok->Press();
  driver.RunFrames(1);
  EXPECT_EQ(Names(), "Ana,ana");
  EXPECT_EQ(ActiveName(), "ana");
  EXPECT_FALSE(IsOpen("formPlayers")) << "the list underneath goes at once";
  // One frame after OK the list is already out of reach for Find, which an animated close would
  // not manage: that keeps the object active for 0.7 s.
  EXPECT_FALSE(driver.Find("formPlayers"));
  EXPECT_EQ(driver.Probe("profiles.saved"), "Ana,ana");
}

// Needs no root, as the check is a static function. Letters with accents, Greek, Cyrillic,
// punctuation and markup pass. Characters that are invisible or change the text direction do not:
// a and b with a zero-width space between them would look the same as ab.
TEST(PlayerNames, OnlyCharactersTheGameCanShowAreAccepted) {
  struct Case {
    const char* name;
    bool showable;
  };
  const Case cases[] = {
      {"Zoë", true},
      {"José María", true},
      {"O'Brien-Smith 2", true},
      {"Ωμέγα", true},
      {"Иван", true},
      {"<b>Bob</b>", true},
      {"a\u200Bb", false},       // zero-width space
      {"\u202Eevil", false},     // right-to-left override
      {"\u2066x\u2069", false},  // directional isolate
      {"\u200Fx", false},        // right-to-left mark
      {"a\u00ADb", false},       // soft hyphen
      {"a\u00A0b", false},       // no-break space
      {"x\uFEFF", false},        // byte-order mark
      {"\U0001F600", false},     // emoji
      {"日本", false},
      {"\xC3", false},  // cut-off UTF-8
  };
  for (const Case& c : cases) EXPECT_EQ(interfaceCreatePlayer::IsShowableName(c.name), c.showable) << c.name;
}

TEST_F(MainMenuTest, EscapeOnTheFirstProfileKeepsTheTypedName) {
  OpenMenu();
  RunPastBlock();
  // Typed without a click: the dialog has focused the field itself, and the field must keep focus
  // and text after the refused Escape.
  driver.Type("Marigold");
  driver.Press("Escape");
  driver.RunFrames(2);
  EXPECT_TRUE(IsOpen("formCreatePlayer"));
  auto* field = Get<eng::InputField>("edName");
  EXPECT_EQ(field->text(), "Marigold");
  EXPECT_TRUE(field->isFocused());
}

TEST_F(MainMenuTest, ARefusedNameExplainsAndTheFieldTakesTheTypingAgain) {
  OpenMenu();
  RunPastBlock();
  driver.Type("Ma\u200Brigold");
  driver.Press("Return");
  driver.Run(1);
  EXPECT_TRUE(IsOpen("formError"));
  EXPECT_EQ(Get<eng::Text>("formError/Frame/message")->text(), "That name cannot be shown.");
  EXPECT_EQ(Names(), "");
  ASSERT_TRUE(driver.Click("formError/Frame/btOk"));
  driver.Run(1);
  EXPECT_FALSE(IsOpen("formError"));
  auto* field = Get<eng::InputField>("edName");
  EXPECT_TRUE(field->isFocused());
  // Clears the refused name without touching the focus, so the typing that follows reaches the
  // field only if closing the error gave the focus back.
  field->SetText("");
  driver.Type("Mari");
  driver.RunFrames(1);
  EXPECT_EQ(field->text(), "Mari");
}

TEST_F(MainMenuTest, ADoubleClickOnNewLeavesTheNameFieldFocused) {
  OpenMenu({"Ana"});
  RunPastBlock();
  ASSERT_TRUE(driver.Click("btChangePlayer"));
  driver.Run(1);
  const auto at = driver.input().selectors().Locate(*driver.Find("formPlayers/Frame/btNew"));
  ASSERT_TRUE(at);
  driver.input().ClickAt(at->position);
  // The first click opens the name dialog over the list. The second lands on the same screen point
  // and must not take the focus from the field.
  driver.input().ClickAt(at->position);
  driver.Run(1);
  ASSERT_TRUE(IsOpen("formCreatePlayer"));
  driver.Type("Bo");
  driver.RunFrames(1);
  EXPECT_EQ(Get<eng::InputField>("edName")->text(), "Bo");
}

TEST_F(MainMenuTest, NamesAreShownAsTyped) {
  OpenMenu({"<b>Bob</b>"});
  driver.Run(3);
  eng::Text* welcome = Get<eng::Text>("edWelcome");
  EXPECT_EQ(welcome->text(), "Welcome, <b>Bob</b>!");
  // The greeting with its space is 9 characters, the name with its tags 10 and the exclamation
  // mark 1, which makes 20; read as markup, the tags would drop out and leave 13.
  EXPECT_EQ(welcome->characterCount(), 20) << "the markup is shown, not read";
  ASSERT_TRUE(driver.Click("btChangePlayer"));
  driver.Run(1);
  eng::Text* slot = Get<eng::Text>("Player1/PlayerName");
  EXPECT_EQ(slot->characterCount(), static_cast<int>(slot->text().size()));
}

TEST_F(MainMenuTest, ASecondCopyOnTheSameSavesSaysSoAndClosesWhenRead) {
  std::filesystem::create_directories(driver.dataDir() / "save");
  FolderLock other;
  // Taken before Start, so the root finds the save folder already held. The folder has to be made
  // first, as nothing has run yet to create it.
  ASSERT_EQ(other.Take(driver.dataDir() / "save", nullptr), FolderLock::Result::Taken);
  Start();
  driver.Run(3);
  EXPECT_EQ(driver.Probe("scene"), "start") << "no start screens, no menu, no play";
  EXPECT_EQ(driver.Probe("dialog"), "formError");
  EXPECT_EQ(Get<eng::Text>("formError/Frame/message")->text(), "Already running.");
  EXPECT_FALSE(driver.engine().quitRequested());
  driver.Press("Return");
  driver.Run(1);
  EXPECT_TRUE(driver.engine().quitRequested());
}

TEST_F(MainMenuTest, ASaveRestoredFromABackupIsToldOnce) {
  WriteSave("not a save");
  const auto backup = driver.dataDir() / "save" / "save.sav.1";
  // The stream is a temporary, closed at the end of the statement, so the backup is complete on
  // disk before the root starts and reads it.
  std::ofstream(backup, std::ios::binary) << R"({"playerList":[{"SaveData":{"Name":"Ana"}}],"ActivePlayerIndex":0})";
  OpenMenu({"Ana"});
  driver.RunFrames(2);
  EXPECT_EQ(driver.Probe("dialog"), "formError");
  EXPECT_EQ(Get<eng::Text>("formError/Frame/message")->text(), "Restored from a backup.");
  Dialogs::CloseModals();
  ASSERT_TRUE(driver.Load("mainmenu"));
  driver.RunFrames(2);
  EXPECT_EQ(driver.Probe("dialog"), "") << "told once";
}

TEST_F(MainMenuTest, ALongNameEndsInAnEllipsisInItsSlotAndTheWelcome) {
  OpenMenu({"WWWWWWWWWWWWWWWWWWWW"});
  driver.Run(3);
  ASSERT_TRUE(driver.Click("btChangePlayer"));
  driver.Run(1);
  // Wide letters: nine tenths of the size each.
  const eng::FixedFontMetrics wide(0.9f);
  // At 0.9 of the font size each, twenty letters need 18 times the font size, more than either
  // label is wide. The text must stay on one line and be cut to the label's width, not wrapped.
  for (const char* label : {"edWelcome", "Player1/PlayerName"}) {
    eng::Text* text = Get<eng::Text>(label);
    ASSERT_NE(text, nullptr) << label;
    const eng::TextLayout& layout = text->Layout(wide);
    ASSERT_EQ(layout.lines().size(), 1u) << label;
    EXPECT_LE(layout.size().x, eng::RectTransform::Of(text->gameObject()).rect().width + 1e-3f) << label;
    EXPECT_TRUE(layout.runs().back().text.ends_with("\u2026")) << label;
  }
}

TEST_F(MainMenuTest, EveryDialogOfTheMenuAndTheRootHasButtonsForBothKeys) {
  OpenMenu({"Ana"});
  // The argument true takes in inactive objects, as the closed dialogs are inactive at this point.
  const std::vector<Dialog*> dialogs = driver.engine().FindObjectsOfType<Dialog>(true);
  EXPECT_GE(dialogs.size(), 8u) << "the menu's four and the root's four";
  for (Dialog* d : dialogs) {
    const std::string name = d->gameObject().name();
    for (eng::Button* button : {d->EscapeButton.get(), d->OkButton.get()}) {
      ASSERT_NE(button, nullptr) << name;
      EXPECT_GT(button->onClick.GetPersistentEventCount(), 0) << name << ": the keys press only layout actions";
    }
  }
}

TEST_F(MainMenuTest, TypingANameAndEnterCreatesTheFirstProfile) {
  OpenMenu();
  RunPastBlock();
  driver.Type("Zoë");
  driver.RunFrames(1);
  // Has to remove the whole ë, which is two bytes in UTF-8: Zoë becomes Zo, then Zoe.
  driver.Press("Backspace");
  driver.RunFrames(1);
  driver.Type("e");
  driver.RunFrames(1);
  driver.Press("Return");
  driver.RunFrames(2);
  EXPECT_EQ(Names(), "Zoe");
  EXPECT_EQ(driver.Probe("profiles.saved"), "Zoe");
  EXPECT_FALSE(IsOpen("formCreatePlayer"));
}

TEST_F(MainMenuTest, TheIntroPlaysOnceThenTheMapFollows) {
  MainMenu& menu = OpenMenu({"Ana"});
  RunPastBlock();
  ASSERT_TRUE(Main::main->player()->SaveData.NeedShowIntro);
  ASSERT_TRUE(driver.Click("btPlay"));
  EXPECT_EQ(LoadingScreen::LevelToLoad, "intro");
  EXPECT_FALSE(Main::main->player()->SaveData.NeedShowIntro);
  // The first click marked a load as running; the mark is cleared before the next one is asked
  // for. NeedShowIntro went false with that click, so this time the map is chosen.
  LoadingScreen::LoadingNow = false;
  menu.Play();
  EXPECT_EQ(LoadingScreen::LevelToLoad, "map");
}

TEST_F(MainMenuTest, PlayWithNoProfileAsksForOne) {
  MainMenu& menu = OpenMenu();
  // Closes the dialog that the menu opened by itself, so the one found open below comes from Play.
  Dialogs::CloseModals();
  menu.Play();
  EXPECT_TRUE(Dialogs::IsOpen(*menu.formCreatePlayer));
  EXPECT_FALSE(LoadingScreen::LoadingNow);
}

TEST_F(MainMenuTest, TheEditorsStandInNameIsCleared) {
  Main& root = StartFree();
  root.SaveData.playerList.emplace_back(MainMenu::kEditorPlayerName);
  root.SaveData.playerList.emplace_back("Bo");
  root.SaveData.ActivePlayerIndex = 1;
  // Renamed so that the active profile, index 1, carries the editor's name as well.
  root.SaveData.playerList[1].SaveData.Name = MainMenu::kEditorPlayerName;
  ASSERT_TRUE(driver.Load("mainmenu"));
  driver.RunFrames(1);
  // The cleared name leaves no usable profile active, so the first one is taken.
  EXPECT_EQ(root.SaveData.playerList[1].SaveData.Name, "");
  EXPECT_EQ(root.SaveData.ActivePlayerIndex, 0);
}

struct EditionCase {
  Publisher publisher;
  bool quit;
  bool moreGames;
};

class MenuEditions : public MainMenuFixture, public ::testing::WithParamInterface<EditionCase> {};

TEST_P(MenuEditions, QuitAndMoreGamesFollowTheEdition) {
  Main& root = StartFree();
  // Set between the root's start and the menu's load, because the menu chooses its buttons from
  // it.
  root.Config.Publisher = GetParam().publisher;
  root.SaveData.playerList.emplace_back("Ana");
  ASSERT_TRUE(driver.Load("mainmenu"));
  driver.RunFrames(1);
  EXPECT_EQ(MainMenu::instance->btQuitFrame->activeSelf(), GetParam().quit);
  EXPECT_EQ(MainMenu::instance->btMoreGames->activeSelf(), GetParam().moreGames);
  EXPECT_TRUE(MainMenu::instance->btExtrasFrame->activeSelf());
  EXPECT_EQ(MainMenu::instance->btLevelEditor->activeSelf(), root.Config.LevelEditor);
}

// In these four editions exactly one of Quit and More Games shows.
INSTANTIATE_TEST_SUITE_P(Editions, MenuEditions,
                         ::testing::Values(EditionCase{Publisher::Default, true, false},
                                           EditionCase{Publisher::WinStore, false, true},
                                           EditionCase{Publisher::IosStoreFull, false, true},
                                           EditionCase{Publisher::Tolvane, true, false}));

TEST_F(MainMenuTest, QuitAsksFirstAndNoCloses) {
  OpenMenu({"Ana"});
  RunPastBlock();
  ASSERT_TRUE(driver.Click("btQuit"));
  driver.Run(1);
  ASSERT_TRUE(IsOpen("formQuitGame"));
  ASSERT_TRUE(driver.Click("formQuitGame/Frame/btNo"));
  driver.Run(1);
  EXPECT_FALSE(IsOpen("formQuitGame"));
  EXPECT_FALSE(driver.engine().quitRequested());
  // Asked again to show that No leaves the button working; only Yes requests the quit, and it does
  // so without another frame.
  ASSERT_TRUE(driver.Click("btQuit"));
  driver.Run(1);
  ASSERT_TRUE(driver.Click("formQuitGame/Frame/btYes"));
  EXPECT_TRUE(driver.engine().quitRequested());
}

}  // namespace
}  // namespace game::test
