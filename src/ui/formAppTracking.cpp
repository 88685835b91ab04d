#include "ui/formAppTracking.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"

namespace game {

void formAppTracking::RequestAuthorizationTracking() {
  eng::Log::Warning(kNoPermission);
  // Nothing was shown to read or answer: no closing animation either.
  gameObject().SetActive(false);
}

}  // namespace game
