#pragma once
// The request for permission to track the player across apps, which the
// editions for systems that have such a permission show from the start.
// This system has none: the request only logs that, and the dialog goes
// before it is ever drawn, so it offers nothing to press.

#include "engine/core/Component.h"

namespace game {

class formAppTracking : public eng::Component {
 public:
  static constexpr const char* kNoPermission =
      "App tracking: this system has no permission to track across apps; nothing was asked";

  // Asks the system, then closes the dialog.
  void RequestAuthorizationTracking();

  // Shown from the start, it asks at once.
  void Start() override { RequestAuthorizationTracking(); }
};

}  // namespace game
