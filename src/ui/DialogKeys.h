#pragma once
// The root's back and confirm keys, routed to the dialog manager.

#include "core/RootKeys.h"

namespace game {

class DialogKeys : public RootKeys {
 public:
  void Back() override;
  void Confirm() override;
};

}  // namespace game
