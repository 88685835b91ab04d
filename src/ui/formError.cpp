#include "ui/formError.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "ui/Dialog.h"
#include "ui/Dialogs.h"
#include "ui/MainMenu.h"

namespace game {

formError* formError::instance = nullptr;

void formError::Awake() { instance = this; }

void formError::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void formError::Show(const std::string& text) {
  // A dialog that was never shown has not woken yet; the menu knows it.
  formError* target = instance ? instance : (MainMenu::instance ? MainMenu::instance->formError.get() : nullptr);
  if (!target) {
    eng::Log::Warning("formError: " + text);
    return;
  }
  if (target->message) target->message->SetText(text);
  Dialogs::ShowDialog(target->gameObject());
}

}  // namespace game
