/*
 * Opens and closes the hint bubble and keeps LevelHelp's ShowingHelp flag in step with it. Both
 * directions go through the Dialog component when the object has one and switch the object on or
 * off otherwise. Show resets the Closing latch, so each opening allows one Close to take effect.
 */
#include "play/formHelp.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "play/LevelHelp.h"
#include "ui/Dialog.h"
#include "ui/Dialogs.h"

namespace game {

formHelp* formHelp::instance = nullptr;

void formHelp::Awake() {
  instance = this;
  OriginalX = kOriginalX;
  OriginalY = kOriginalY;
}

void formHelp::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void formHelp::Show(const std::string& _text, bool CloseCollider, int CustomY, int CustomX) {
  Closing = false;
  open_ = true;
  if (Base) {
    Base->SetAnchoredPosition({CustomX == kDefault ? OriginalX : static_cast<float>(CustomX),
                               CustomY == kDefault ? OriginalY : static_cast<float>(CustomY)});
  }
  if (label) label->SetText(_text);
  if (Dialog* dialog = GetComponent<Dialog>())
    Dialogs::ShowDialog(*dialog);
  else
    gameObject().SetActive(true);
  if (LevelHelp::instance) LevelHelp::instance->ShowingHelp = true;
  if (Button) Button->SetInteractable(CloseCollider);
}

void formHelp::Close() {
  if (Closing) return;
  Closing = true;
  open_ = false;
  if (Dialog* dialog = GetComponent<Dialog>())
    Dialogs::CloseDialog(*dialog);
  else
    gameObject().SetActive(false);
  if (LevelHelp::instance) LevelHelp::instance->ShowingHelp = false;
  // Moved out and cleared before the call, so the action may show the next hint and set a new
  // OnHelpClosed without losing it here.
  std::function<void()> closed = std::move(OnHelpClosed);
  OnHelpClosed = nullptr;
  if (closed) closed();
}

}  // namespace game
