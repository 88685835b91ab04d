/*
 * Opens the mistake dialog; Ok shows the level's failure dialog, or does nothing when either is
 * absent.
 */
#include "play/formMistake.h"

#include "play/Level.h"
#include "play/formLevelFailed.h"
#include "ui/Dialogs.h"

namespace game {

void formMistake::Show() { Dialogs::ShowDialog(*this); }

void formMistake::Ok() {
  if (Level::instance && Level::instance->dialogLevelFailed) Level::instance->dialogLevelFailed->Show();
}

}  // namespace game
