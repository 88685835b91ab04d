/*
 * Sends each button to its action: links go through MainMenuHooks::OpenLink, while the game list
 * and rating use optional hooks that are tested before the call and only logged when unset. Start
 * decides which buttons are visible, and without a root it hides all five.
 */
#include "ui/formExtras.h"

#include "core/Main.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "ui/Dialog.h"
#include "ui/Dialogs.h"
#include "ui/LoadingScreen.h"
#include "ui/MainMenuHooks.h"

namespace game {

void formExtras::Start() {
  Main* root = Main::main;
  const bool all = root && root->CanShowAllButtonOnExtras();
  for (eng::GameObject* button : {btFacebook.get(), btMoreGames.get(), btTerms.get(), btPrivacy.get()})
    if (button) button->SetActive(all);
  if (btRate) btRate->SetActive(root && root->CanRate());
}

void formExtras::Privacy() { MainMenuHooks::OpenLink(MakerSite + kPolicyPath); }

void formExtras::Terms() { MainMenuHooks::OpenLink(MakerSite + kTermsPath); }

void formExtras::Facebook() { MainMenuHooks::OpenLink(MakerSocialPage); }

void formExtras::Credits() {
  // The dialog is hidden directly rather than through CloseDialog, so its entry must be taken out
  // of Modals by hand; left there, it would still count as open.
  std::erase(Dialogs::Modals, eng::Ref<Dialog>(GetComponent<Dialog>()));
  gameObject().SetActive(false);
  if (Main::main) Main::main->Save();
  LoadingScreen::LoadLevel("credits");
}

void formExtras::MoreGames() {
  if (MainMenuHooks::ShowMoreGames) {
    MainMenuHooks::ShowMoreGames();
  } else {
    eng::Log::Info("More games: the list is not in this build yet");
  }
}

void formExtras::RateNow() {
  if (MainMenuHooks::RateNow) {
    MainMenuHooks::RateNow();
  } else {
    eng::Log::Info("Rate: no store rating in this build");
  }
}

void formExtras::CloseExtras() { Dialogs::CloseDialog(gameObject()); }

}  // namespace game
