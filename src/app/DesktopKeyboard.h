#pragma once
// The desktop has no on-screen keyboard.

#include "ui/ScreenKeyboard.h"

namespace app {

class DesktopKeyboard : public game::ScreenKeyboard {
 public:
  bool Visible() const override;
};

}  // namespace app
