#pragma once
// Remembers where its object stood when it woke, so a layout can put it back
// there (or at a place of its own on phones) after moving it about.

#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace game {

class UISaveOriginalPosition : public eng::Component {
 public:
  eng::Vec3 OriginalPosition;
  eng::Vec3 MobileOriginalPosition;
  bool UseMobile = false;

  void Awake() override;
  void BackToOriginalPosition();
};

}  // namespace game
