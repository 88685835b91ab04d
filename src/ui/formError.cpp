#include "ui/formError.h"

#include "core/Main.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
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

namespace {

// The dialog to show: the live one, else the menu's, else the root's (over every
// scene). A dialog that was never shown has not woken yet; its owner knows it.
formError* Target() {
  if (formError::instance) return formError::instance;
  if (MainMenu::instance && MainMenu::instance->formError) return MainMenu::instance->formError.get();
  return Main::main && Main::main->formError ? Main::main->formError->GetComponent<formError>() : nullptr;
}

}  // namespace

void formError::Show(const std::string& text) {
  formError* target = Target();
  if (!target) {
    eng::Log::Warning("formError: " + text);
    return;
  }
  target->ShowText(text);
}

void formError::ShowText(const std::string& text) {
  if (message) message->SetText(text);
  Dialogs::ShowDialog(gameObject());
}

}  // namespace game
