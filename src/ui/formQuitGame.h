#pragma once
// The quit confirmation of the root's common dialogs.

#include "engine/core/Component.h"

namespace game {

class formQuitGame : public eng::Component {
 public:
  // Ends the application.
  void QuitGame();
  void CloseQuitGame();
};

}  // namespace game
