#include "ui/ReturnEscapeEvent.h"

#include <algorithm>

#include "core/Main.h"
#include "engine/core/Object.h"
#include "ui/Dialogs.h"

namespace game {

bool ReturnEscapeEvent::EscapePressed = false;
bool ReturnEscapeEvent::OkPressed = false;
std::vector<ReturnEscapeEvent*> ReturnEscapeEvent::ReturnEscapeEventList;

void ReturnEscapeEvent::OnEnable() {
  if (std::find(ReturnEscapeEventList.begin(), ReturnEscapeEventList.end(), this) == ReturnEscapeEventList.end())
    ReturnEscapeEventList.push_back(this);
}

void ReturnEscapeEvent::OnDisable() { std::erase(ReturnEscapeEventList, this); }

void ReturnEscapeEvent::Update() {
  if (OkPressed) {
    Dispatch(&ReturnEscapeEvent::ReturnEvent);
    // Cleared even when Dispatch refused, so a key pressed under an open dialog does not fire
    // after it closes.
    OkPressed = false;
  }
  if (EscapePressed) {
    Dispatch(&ReturnEscapeEvent::EscapeEvent);
    EscapePressed = false;
  }
}

bool ReturnEscapeEvent::InputFree() {
  const bool blocked = Main::main && Main::main->BlockedUITickCount > 0;
  return Dialogs::Modals.empty() && !blocked;
}

void ReturnEscapeEvent::Dispatch(eng::UIEvent<> ReturnEscapeEvent::*event) {
  if (!InputFree()) return;
  // The newest screen first: one that opens a dialog or holds input (an
  // overlay closing) keeps the key from the screens under it. The actions
  // may enable or disable listeners: walk a copy, and skip those that were
  // disabled or destroyed on the way.
  std::vector<eng::Ref<ReturnEscapeEvent>> listeners(ReturnEscapeEventList.rbegin(), ReturnEscapeEventList.rend());
  for (const eng::Ref<ReturnEscapeEvent>& listener : listeners) {
    ReturnEscapeEvent* l = listener.get();
    if (!l || std::find(ReturnEscapeEventList.begin(), ReturnEscapeEventList.end(), l) == ReturnEscapeEventList.end())
      continue;
    if (!InputFree()) return;
    (l->*event).Invoke();
  }
}

}  // namespace game
