#pragma once
// The confirmation shown before a profile is deleted from the profile list.

#include "engine/core/Component.h"

namespace game {

class formDeletePlayer : public eng::Component {
 public:
  // Removes the selected profile and makes the last remaining one active.
  void DeletePlayerOk();
  void DeletePlayerCancel();
};

}  // namespace game
