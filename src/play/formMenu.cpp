/*
 * Carries out the pause menu's choices. Restart, Map and MainMenu close the modal dialogs before
 * handing over to Level, while Options leaves them open. Without a level, those three still close
 * the dialogs.
 */
#include "play/formMenu.h"

#include "engine/ui/Button.h"
#include "play/Level.h"
#include "ui/Dialogs.h"

namespace game {

void formMenu::WireButtons() {
  // The listeners capture this menu, so it must still exist whenever a button is clicked.
  if (btResume) btResume->onClick.AddPersistentListener([this] { Resume(); }, "formMenu.Resume");
  if (btRestart) btRestart->onClick.AddPersistentListener([this] { Restart(); }, "formMenu.Restart");
  if (btOptions) btOptions->onClick.AddPersistentListener([this] { Options(); }, "formMenu.Options");
  if (btMap) btMap->onClick.AddPersistentListener([this] { Map(); }, "formMenu.Map");
  if (btMainMenu) btMainMenu->onClick.AddPersistentListener([this] { MainMenu(); }, "formMenu.MainMenu");
  // These copy btResume, so it has to be set before this call.
  EscapeButton = btResume;
  OkButton = btResume;
}

void formMenu::Resume() { Dialogs::CloseDialog(*this); }

void formMenu::Restart() {
  Dialogs::CloseModals();
  if (Level::instance) Level::instance->RestartLevel();
}

void formMenu::Options() {
  if (Level::instance) Level::instance->Options();
}

void formMenu::Map() {
  Dialogs::CloseModals();
  if (Level::instance) Level::instance->Map();
}

void formMenu::MainMenu() {
  Dialogs::CloseModals();
  if (Level::instance) Level::instance->MainMenu();
}

}  // namespace game
