#pragma once
// The root running with the menu's texts, the scene-change flags and the
// menu's hooks cleared, and the main menu loaded over a chosen set of profiles.

#include <initializer_list>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ui/LoadingScreen.h"
#include "ui/MainMenu.h"
#include "ui/MainMenu_Players.h"
#include "ui/UiFixture.h"

namespace game::test {

class MainMenuFixture : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    ResetFlags();
    WriteShared("lang/texts.tsv",
                "Key\tType\tDesc\tEnglish\n"
                "welcome\tText\t\tWelcome, {0}!\n"
                "player\tText\t\tPlayer\n"
                "playernameblank\tText\t\tType a name.\n"
                "alreadyexists\tText\t\t{0} already exists.\n"
                "playernameinvalid\tText\t\tThat name cannot be shown.\n"
                "alreadyrunning\tText\t\tAlready running.\n"
                "restoredbackup\tText\t\tRestored from a backup.\n"
                "areyousuredeleteplayer\tText\t\tDelete {0}?\n"
                "version\tText\t\tVersion {0}\n");
  }
  void TearDown() override {
    ResetFlags();
    UiFixture::TearDown();
  }
  static void ResetFlags() {
    LoadingScreen::LoadingNow = false;
    LoadingScreen::NeedBackTo.clear();
  }

  // The root with these profiles (the first active), then the menu's first frame.
  MainMenu& OpenMenu(std::initializer_list<const char*> names = {}) {
    Main& root = StartFree();
    root.SaveData.playerList.clear();
    for (const char* name : names) root.SaveData.playerList.emplace_back(name);
    root.SaveData.ActivePlayerIndex = names.size() ? 0 : -1;
    EXPECT_TRUE(driver.Load("mainmenu"));
    driver.RunFrames(1);
    EXPECT_NE(MainMenu::instance, nullptr);
    return *MainMenu::instance;
  }

  // Runs until the menu's opening input block is over.
  void RunPastBlock() {
    driver.Run(MainMenu::kStartBlock + 0.2);
    ASSERT_FALSE(Main::main->IsUiBlocked());
  }

  template <class T>
  T* Get(const std::string& selector) {
    eng::GameObject* g = driver.Find(selector);
    return g ? g->GetComponent<T>() : nullptr;
  }

  std::string Names() {
    std::string out;
    for (const Player& p : Main::main->SaveData.playerList) out += (out.empty() ? "" : ",") + p.SaveData.Name;
    return out;
  }
  std::string ActiveName() {
    const Player* p = Main::main->player();
    return p ? p->SaveData.Name : "(none)";
  }
  bool IsOpen(const char* dialog) {
    eng::GameObject* g = driver.Find(dialog);
    return g && Dialogs::IsOpen(*g->GetComponent<Dialog>());
  }
};

}  // namespace game::test
