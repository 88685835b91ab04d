/*
 * Shows and closes the help bubble through its Dialog and runs the close action afterwards.
 */
#include "map/formMapHelp.h"

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/Dialog.h"
#include "ui/Dialogs.h"

namespace game {

void formMapHelp::Show(const std::string& text, bool CloseCollider) {
  if (label) label->SetText(text);
  if (Black) Black->SetInteractable(CloseCollider);
  if (Dialog* dialog = GetComponent<Dialog>()) Dialogs::ShowDialog(*dialog);
}

void formMapHelp::Close(bool EnableUIItem) {
  if (EnableUIItem && Black) Black->SetInteractable(true);
  if (Dialog* dialog = GetComponent<Dialog>()) Dialogs::CloseDialog(*dialog);
  if (OnHelpClosed) {
    // Moved out and cleared before the call, so the action runs once even if it closes the bubble
    // again or sets a new one.
    std::function<void()> closed = std::move(OnHelpClosed);
    OnHelpClosed = nullptr;
    closed();
  }
}

}  // namespace game
