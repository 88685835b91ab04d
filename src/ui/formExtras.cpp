/*
 * Picks the buttons once in Start, then answers each press by opening a page, calling a seam or
 * leaving for the credits. Without a root the five switchable buttons are all hidden. The links,
 * moreGames and rating seams must be set before their buttons are pressed.
 */
#include "ui/formExtras.h"

#include "core/Main.h"
#include "engine/core/GameObject.h"
#include "engine/net/Links.h"
#include "ui/Dialog.h"
#include "ui/Dialogs.h"
#include "ui/LoadingScreen.h"
#include "ui/MoreGames.h"
#include "ui/StoreRating.h"

namespace game {

void formExtras::Start() {
  Main* root = Main::main;
  const bool all = root && root->CanShowAllButtonOnExtras();
  for (eng::GameObject* button : {btFacebook.get(), btMoreGames.get(), btTerms.get(), btPrivacy.get()})
    if (button) button->SetActive(all);
  if (btRate) btRate->SetActive(root && root->CanRate());
  if (Arrange) Arrange();
}

void formExtras::Privacy() { seams.links->Open(MakerSite + kPolicyPath); }

void formExtras::Terms() { seams.links->Open(MakerSite + kTermsPath); }

void formExtras::Facebook() { seams.links->Open(MakerSocialPage); }

void formExtras::Credits() {
  // CloseDialog is not used here, so the dialog has to be taken off the modal list by hand before
  // it is hidden.
  std::erase(Dialogs::Modals, eng::Ref<Dialog>(GetComponent<Dialog>()));
  gameObject().SetActive(false);
  if (Main::main) Main::main->Save();
  LoadingScreen::LoadLevel("credits");
}

void formExtras::MoreGames() { seams.moreGames->Show(); }

void formExtras::RateNow() { seams.rating->RateNow(); }

void formExtras::CloseExtras() { Dialogs::CloseDialog(gameObject()); }

}  // namespace game
