/*
 * Keeps the position at waking for a later return; with UseMobile set, returning overwrites it
 * with the mobile one.
 */
#include "ui/UISaveOriginalPosition.h"

#include "engine/core/GameObject.h"

namespace game {

void UISaveOriginalPosition::Awake() { OriginalPosition = transform().position(); }

void UISaveOriginalPosition::BackToOriginalPosition() {
  if (UseMobile) OriginalPosition = MobileOriginalPosition;
  transform().SetPosition(OriginalPosition);
}

}  // namespace game
