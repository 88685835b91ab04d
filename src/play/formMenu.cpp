/*
 * Connects the pause menu's buttons to actions, most of which the level carries out. Restart, Map
 * and MainMenu close the modal dialogs before they call the level, while Options leaves this menu
 * open.
 */
#include "play/formMenu.h"

#include "engine/ui/Button.h"
#include "play/Level.h"
#include "ui/Dialogs.h"

namespace game {

// Call this once, after the button references are set: missing buttons are skipped, and each call
// adds another listener.
void formMenu::WireButtons() {
  if (btResume) btResume->onClick.AddListener([this] { Resume(); });
  if (btRestart) btRestart->onClick.AddListener([this] { Restart(); });
  if (btOptions) btOptions->onClick.AddListener([this] { Options(); });
  if (btMap) btMap->onClick.AddListener([this] { Map(); });
  if (btMainMenu) btMainMenu->onClick.AddListener([this] { MainMenu(); });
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
