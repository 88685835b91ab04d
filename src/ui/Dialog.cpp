/*
 * Ties a dialog's waking, closing and destruction to the shared state in Dialogs.
 */
#include "ui/Dialog.h"

#include "ui/Dialogs.h"

namespace game {

void Dialog::CloseDialog() { Dialogs::CloseDialog(*this); }

void Dialog::Awake() { Dialogs::ConnectKeys(); }

void Dialog::OnDestroy() { std::erase(Dialogs::Modals, eng::Ref<Dialog>(this)); }

}  // namespace game
