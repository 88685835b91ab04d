/*
 * Hands both root keys on to Dialogs, which picks the button to press.
 */
#include "ui/DialogKeys.h"

#include "engine/util/SeamCatalog.h"
#include "ui/Dialogs.h"

namespace game {
namespace {
// Only the initializer's effect matters: it registers RootKeys under this name.
[[maybe_unused]] const bool kReal = eng::SeamCatalog::AddReal<RootKeys>("DialogKeys");
}  // namespace

void DialogKeys::Back() { Dialogs::BackKeyPressed(); }

void DialogKeys::Confirm() { Dialogs::ConfirmKeyPressed(); }

}  // namespace game
