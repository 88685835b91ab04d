/*
 * Confirming stops the engine; declining only closes the dialog.
 */
#include "ui/formQuitGame.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "ui/Dialogs.h"

namespace game {

void formQuitGame::QuitGame() { engine().Quit(); }

void formQuitGame::CloseQuitGame() { Dialogs::CloseDialog(gameObject()); }

}  // namespace game
