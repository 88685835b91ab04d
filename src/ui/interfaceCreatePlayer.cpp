/*
 * Drives the new-profile form. OnEnable resets it each time it appears, Update moves the frame as
 * the on-screen keyboard comes and goes, and Ok makes every check before changing the save data,
 * so a refused name leaves the profiles untouched and the dialog open.
 */
#include "ui/interfaceCreatePlayer.h"

#include <string>

#include "core/Main.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TweenShortcuts.h"
#include "engine/util/Localization.h"
#include "ui/Dialog.h"
#include "ui/Dialogs.h"
#include "ui/MainMenu.h"
#include "ui/formError.h"

namespace game {

std::function<bool()> interfaceCreatePlayer::KeyboardVisible;

void interfaceCreatePlayer::OnEnable() {
  Main* root = Main::main;
  // Cancelling needs an existing profile to fall back on.
  if (btCancel) btCancel->SetInteractable(root && !root->SaveData.playerList.empty());
  if (edName) {
    edName->SetText("");
    edName->ActivateInputField();
  }
}

void interfaceCreatePlayer::ShowKeyboard() {
  if (edName) edName->ActivateInputField();
}

void interfaceCreatePlayer::Update() {
  if (!Frame) return;
  const bool visible = KeyboardVisible && KeyboardVisible();
  // PosicaoMobile remembers where the frame was last sent, so a tween starts only when the
  // keyboard state changes, not on every frame.
  if (visible && !PosicaoMobile) {
    eng::DOAnchorPosY(*Frame, static_cast<float>(PosYMobile), kRaiseSeconds);
    PosicaoMobile = true;
  } else if (!visible && PosicaoMobile) {
    eng::DOAnchorPosY(*Frame, 0, kRaiseSeconds);
    PosicaoMobile = false;
  }
}

void interfaceCreatePlayer::Ok() {
  Main* root = Main::main;
  if (!root || !edName) return;
  const std::string name = edName->text();
  eng::Localization& texts = engine().localization();
  if (name.empty()) {
    formError::Show(texts.GetTranslation("playernameblank"));
    return;
  }
  if (root->SaveData.TemPlayer(name)) {
    formError::Show(texts.Format("alreadyexists", name));
    return;
  }
  std::vector<Player>& players = root->SaveData.playerList;
  players.emplace_back(name);
  // The new profile is last in the list: with two profiles already there, it gets index 2.
  root->SaveData.ActivePlayerIndex = static_cast<int32_t>(players.size()) - 1;

  // The profile list may lie underneath: it goes at once, without animation.
  if (MainMenu::instance && MainMenu::instance->formPlayers) {
    Dialog& list = *MainMenu::instance->formPlayers;
    // Hidden without CloseDialog, the list must also leave Modals here, or it would still count as
    // an open dialog.
    std::erase(Dialogs::Modals, eng::Ref<Dialog>(&list));
    list.gameObject().SetActive(false);
  }
  Dialogs::CloseDialog(gameObject());
  root->Save();
}

}  // namespace game
