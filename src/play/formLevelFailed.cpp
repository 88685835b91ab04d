/*
 * Ends a lost run by clearing the level's Playing flag, saves, and opens the dialog; Retry and
 * BackToMap then hand control to the level. Without a board the title names level 1.
 */
#include "play/formLevelFailed.h"

#include <string>

#include "core/Main.h"
#include "engine/ui/Text.h"
#include "play/Level.h"
#include "table/CardBoard.h"
#include "ui/Dialogs.h"

namespace game {

void formLevelFailed::Show() {
  ++Shown;
  if (Level::instance) Level::instance->Playing = false;
  if (Main::main) Main::main->Save();
  if (labelTitle)
    labelTitle->SetText("Level " + std::to_string(CardBoard::instance ? CardBoard::instance->Level : 1) + " failed");
  Dialogs::ShowDialog(*this);
}

void formLevelFailed::Retry() {
  if (Level::instance) Level::instance->RestartLevel();
}

void formLevelFailed::BackToMap() {
  if (Level::instance) Level::instance->Map();
}

}  // namespace game
