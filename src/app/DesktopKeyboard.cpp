/*
 * Reports the keyboard as never visible and enters the class in the seam catalog during static
 * initialization.
 */
#include "app/DesktopKeyboard.h"

#include "engine/util/SeamCatalog.h"

namespace app {
namespace {
[[maybe_unused]] const bool kReal = eng::SeamCatalog::AddReal<game::ScreenKeyboard>("DesktopKeyboard");
}  // namespace

bool DesktopKeyboard::Visible() const { return false; }

}  // namespace app
