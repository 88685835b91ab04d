#pragma once
// The dialog that tells the player the no-mistakes objective is broken; its
// button leads to the failure dialog.

#include "engine/core/Object.h"
#include "ui/Dialog.h"

namespace eng {
class Button;
}

namespace game {

class formMistake : public Dialog {
 public:
  eng::Ref<eng::Button> btOk;

  void Show();
  void Ok();
};

}  // namespace game
