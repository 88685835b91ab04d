/*
 * Either answer closes the dialog; confirming first has the live profile menu, if there is one,
 * delete its selected entry.
 */
#include "ui/formDeletePlayer.h"

#include "engine/core/GameObject.h"
#include "ui/Dialogs.h"
#include "ui/MainMenu_Players.h"

namespace game {

void formDeletePlayer::DeletePlayerOk() {
  if (MainMenu_Players::instance) MainMenu_Players::instance->DeleteSelected();
  Dialogs::CloseDialog(gameObject());
}

void formDeletePlayer::DeletePlayerCancel() { Dialogs::CloseDialog(gameObject()); }

}  // namespace game
