/*
 * Passes the hints' requests on to the task board; without a board it reports closed, ignores
 * toggles and offers its own transform, since BoardTransform must return a reference.
 */
#include "play/BoardTasksHighlight.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "play/BoardTasks.h"

namespace game {

eng::Transform& BoardTasksHighlight::BoardTransform() {
  return Tasks && Tasks->Board ? Tasks->Board->transform() : transform();
}

bool BoardTasksHighlight::IsOpen() const { return Tasks && Tasks->isOpen; }

void BoardTasksHighlight::Toggle() {
  if (Tasks) Tasks->OpenClose();
}

void BoardTasksHighlight::SetButtonEnabled(bool enabled) {
  if (Toggler) Toggler->SetInteractable(enabled);
}

}  // namespace game
