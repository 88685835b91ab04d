#include "ui/interfaceCreatePlayer.h"

#include <string>

#include "core/Main.h"
#include "engine/animate/TweenShortcuts.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Localization.h"
#include "ui/Dialog.h"
#include "ui/Dialogs.h"
#include "ui/MainMenu.h"
#include "ui/ScreenKeyboard.h"
#include "ui/formError.h"

namespace game {

namespace {

// Code points the fonts draw, in the scripts names are taken in.
constexpr char32_t kShown[][2] = {
    {0x0021, 0x007E},  // Basic Latin, printable
    {0x00A1, 0x00AC},  // Latin-1 punctuation (not the soft hyphen U+00AD)
    {0x00AE, 0x024F},  // Latin-1 letters, Latin Extended-A and -B
    {0x0300, 0x034E},  // combining accents (not the grapheme joiner U+034F)
    {0x0370, 0x03FF},  // Greek
    {0x0400, 0x04FF},  // Cyrillic
    {0x1E00, 0x1EFF},  // Latin Extended Additional
    {0x1F00, 0x1FFF},  // Greek Extended
    {0x2010, 0x2027},  // dashes, quotes, bullets, ellipsis
};

bool Shown(char32_t cp) {
  if (cp == ' ') return true;
  for (const auto& range : kShown)
    if (cp >= range[0] && cp <= range[1]) return true;
  return false;
}

}  // namespace

bool interfaceCreatePlayer::IsShowableName(std::string_view name) {
  for (size_t i = 0; i < name.size();) {
    const size_t at = i;
    const char32_t cp = eng::utf8::Next(name, i);
    if (i == at || !Shown(cp)) return false;
  }
  return true;
}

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
  // Back on top (a refusal's message closed, say): the field takes the typing again.
  const Dialog* self = GetComponent<Dialog>();
  const bool onTop = self && Dialogs::Top() == self;
  if (onTop && !wasOnTop_ && edName) edName->ActivateInputField();
  wasOnTop_ = onTop;
  if (!Frame) return;
  const bool visible = Keyboard->Visible();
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
  if (!IsShowableName(name)) {
    formError::Show(texts.GetTranslation("playernameinvalid"));
    return;
  }
  if (root->SaveData.TemPlayer(name)) {
    formError::Show(texts.Format("alreadyexists", name));
    return;
  }
  std::vector<Player>& players = root->SaveData.playerList;
  players.emplace_back(name);
  root->SaveData.ActivePlayerIndex = static_cast<int32_t>(players.size()) - 1;

  // The profile list may lie underneath: it goes at once, without animation.
  if (MainMenu::instance && MainMenu::instance->formPlayers) {
    Dialog& list = *MainMenu::instance->formPlayers;
    std::erase(Dialogs::Modals, eng::Ref<Dialog>(&list));
    list.gameObject().SetActive(false);
  }
  Dialogs::CloseDialog(gameObject());
  root->Save();
}

}  // namespace game
