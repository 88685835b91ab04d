/*
 * Shows the saved profiles in a fixed row of toggles and edits the root's save data through them.
 * SelectedIndex is only a choice on screen until Ok copies it to ActivePlayerIndex. Delete asks
 * first and DeleteSelected does the removal, both working on the same SelectedIndex.
 * UpdatePlayerList rebuilds the row from the save data, so it must run after any change to the
 * list.
 */
#include "ui/MainMenu_Players.h"

#include <string>

#include "core/Main.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/util/Localization.h"
#include "ui/Dialog.h"
#include "ui/Dialogs.h"
#include "ui/MainMenu.h"

namespace game {

MainMenu_Players* MainMenu_Players::instance = nullptr;

namespace {

// Looks at direct children only and stops at the first with the right name. The result is null
// when there is no such child or it has no Text, so callers must check.
eng::Text* NameText(eng::Toggle& toggle) {
  eng::Transform& t = toggle.transform();
  for (int i = 0; i < t.childCount(); ++i) {
    eng::GameObject& child = t.GetChild(i)->gameObject();
    if (child.name() == MainMenu_Players::kNameChild) return child.GetComponent<eng::Text>();
  }
  return nullptr;
}

}  // namespace

void MainMenu_Players::Awake() { instance = this; }

void MainMenu_Players::OnEnable() {
  instance = this;
  // Refreshed on each enable, since profiles may have been added while the list was hidden.
  UpdatePlayerList();
}

void MainMenu_Players::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void MainMenu_Players::UpdatePlayerList() {
  Main* root = Main::main;
  if (!root) return;
  SaveData& data = root->SaveData;
  const std::vector<Player>& players = data.playerList;
  const Player* active = data.ActivePlayer();
  // With an empty list the old selection stays, which is why Ok, Delete and DeleteSelected check
  // the range themselves.
  if (!players.empty()) SelectedIndex = data.ActivePlayerIndex;

  // The group must accept having no toggle on while all are cleared; the last line restores the
  // rule that one stays on.
  if (ToggleGroup) ToggleGroup->allowSwitchOff = true;
  for (auto& toggle : PlayersList)
    if (toggle) toggle->SetIsOn(false);

  const int slots = static_cast<int>(PlayersList.size());
  for (int i = 0; i < slots; ++i) {
    eng::Toggle* toggle = PlayersList[static_cast<size_t>(i)].get();
    if (!toggle) continue;
    eng::Text* label = NameText(*toggle);
    // With three profiles and five slots, slots 0 to 2 get names and can be clicked, while 3 and 4
    // lose their label and are disabled.
    if (i < static_cast<int>(players.size())) {
      const std::string& name = players[static_cast<size_t>(i)].SaveData.Name;
      if (label) {
        label->SetText(" " + name + " ");
        label->gameObject().SetActive(true);
      }
      const bool on = active && active->SaveData.Name == name;
      if (on) SelectedIndex = i;
      toggle->SetInteractable(true);
      toggle->SetIsOn(on);
    } else {
      if (label) label->gameObject().SetActive(false);
      toggle->SetInteractable(false);
      toggle->SetIsOn(false);
    }
  }
  const int count = static_cast<int>(players.size());
  if (btNew) btNew->SetInteractable(count < kMaxPlayers);
  // The last profile can't be deleted from here, so a deletion through this button leaves at least
  // one.
  if (btDelete) btDelete->SetInteractable(count > 1);
  if (ToggleGroup) ToggleGroup->allowSwitchOff = false;
}

void MainMenu_Players::SetSelectedIndex(int index) { SelectedIndex = index; }

void MainMenu_Players::Ok() {
  Main* root = Main::main;
  // A selection out of range leaves the active profile as it was, and the list closes all the
  // same.
  if (root && SelectedIndex >= 0 && SelectedIndex < static_cast<int>(root->SaveData.playerList.size()))
    root->SaveData.ActivePlayerIndex = SelectedIndex;
  Dialogs::CloseDialog(gameObject());
}

void MainMenu_Players::New() {
  if (MainMenu::instance && MainMenu::instance->formCreatePlayer)
    Dialogs::ShowDialog(*MainMenu::instance->formCreatePlayer);
}

void MainMenu_Players::Delete() {
  Main* root = Main::main;
  if (!root || SelectedIndex < 0 || SelectedIndex >= static_cast<int>(root->SaveData.playerList.size())) return;
  const std::string& name = root->SaveData.playerList[static_cast<size_t>(SelectedIndex)].SaveData.Name;
  if (deleteplayertext) deleteplayertext->SetText(engine().localization().Format("areyousuredeleteplayer", name));
  if (dialogDeletePlayer) Dialogs::ShowDialog(*dialogDeletePlayer);
}

void MainMenu_Players::DeleteSelected() {
  Main* root = Main::main;
  if (!root) return;
  std::vector<Player>& players = root->SaveData.playerList;
  if (SelectedIndex < 0 || SelectedIndex >= static_cast<int>(players.size())) return;
  // Later profiles move down one place, so references and pointers to the erased one or those
  // after it become invalid.
  players.erase(players.begin() + SelectedIndex);
  // Removing index 1 of three leaves two and makes index 1 active, the former index 2. An emptied
  // list would give -1.
  root->SaveData.ActivePlayerIndex = static_cast<int32_t>(players.size()) - 1;
  UpdatePlayerList();
}

}  // namespace game
