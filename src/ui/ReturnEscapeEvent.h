#pragma once
// A listener for the back and confirm keys on screens that are not dialogs.
// The keys set a flag; the first enabled listener to run its frame step runs
// the actions of every enabled listener once, unless a dialog is open or
// input is blocked, and clears the flag either way.

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UIEvent.h"

namespace game {

class ReturnEscapeEvent : public eng::Component {
 public:
  eng::UIEvent<> ReturnEvent;
  eng::UIEvent<> EscapeEvent;

  static bool EscapePressed;
  static bool OkPressed;
  // The enabled listeners, in the order they were enabled.
  static std::vector<ReturnEscapeEvent*> ReturnEscapeEventList;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  // Runs the chosen event of the listeners enabled now, newest first, while input is free.
  static void Dispatch(eng::UIEvent<> ReturnEscapeEvent::*event);
  static bool InputFree();
};

}  // namespace game
