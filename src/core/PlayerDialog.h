#pragma once
// The story steps and story pick-ups a profile has already had.

#include <string>
#include <vector>

#include "engine/data/Records.h"

namespace game {

struct PlayerDialog {
  std::vector<std::string> Dialogs;
  ENG_RECORD(PlayerDialog, Dialogs);
};

}  // namespace game
