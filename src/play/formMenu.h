#pragma once
// The in-level pause menu: resume, restart, options, map and main menu.

#include "engine/core/Object.h"
#include "ui/Dialog.h"

namespace eng {
class Button;
}

namespace game {

class formMenu : public Dialog {
 public:
  eng::Ref<eng::Button> btResume, btRestart, btOptions, btMap, btMainMenu;

  // Connects the buttons to the menu's actions as the layout does (once they
  // are wired), so the back and confirm keys press them: both resume.
  void WireButtons();

  void Resume();
  void Restart();
  void Options();
  void Map();
  void MainMenu();
};

}  // namespace game
