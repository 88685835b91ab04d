/*
 * Plays a script's pointer and key actions into the engine's input, stepping frames so the game
 * reacts to each. Selector actions first resolve to a screen point; a failed lookup is returned
 * before any input is sent. Click also demands that the target receive the pointer, while Hover,
 * Down and Up only warn. Down and Hold leave their button or key pressed until Up or Release.
 */
#include "engine/script/InputDriver.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"

namespace eng {

InputDriver::InputDriver(Engine& engine) : engine_(engine), selectors_(engine) {}

// All stepping passes through here, so a frameStepper, when set, replaces the engine's own frame
// for every action.
void InputDriver::StepFrame() {
  if (frameStepper)
    frameStepper(frameTime);
  else
    engine_.Frame(frameTime);
}

// Stops early once the engine has been asked to quit.
void InputDriver::Frames(int64_t count) {
  for (int64_t i = 0; i < count && !engine_.quitRequested(); ++i) StepFrame();
}

int64_t InputDriver::FramesFor(double seconds, double frameTime) {
  if (seconds <= 0 || frameTime <= 0) return 0;
  // The tolerance keeps 0.5 s at 1/60 s a frame at 30 frames, not 31.
  return static_cast<int64_t>(std::ceil(seconds / frameTime - 1e-6));
}

// Returns the planned number of frames, even if a quit request ends the wait sooner.
int64_t InputDriver::Wait(double seconds) {
  int64_t n = FramesFor(seconds, frameTime);
  Frames(n);
  return n;
}

void InputDriver::MoveTo(Vec2 screen) {
  engine_.input().PointerMove(screen);
  StepFrame();
}

// Move, press and release each get their own frame, so the press and the release are never in the
// same one.
void InputDriver::ClickAt(Vec2 screen, int button) {
  MoveTo(screen);
  engine_.input().Button(button, true);
  StepFrame();
  engine_.input().Button(button, false);
  StepFrame();
}

namespace {

// Whether the object that takes the pointer at the target's point is the
// target itself, one of its parents or one of its children.
bool TakesThePointer(const GameObject* handler, const ScreenTarget& target) {
  if (!handler) return false;
  // Starts at the target itself and walks up, so a parent that handles the pointer for its child
  // counts.
  for (const Transform* t = &target.object->transform(); t; t = t->parent())
    if (&t->gameObject() == handler) return true;
  return handler->transform().IsChildOf(&target.object->transform());
}

// A hover goes wherever the pointer lands, as a player's would; say so when
// that is not the selected object.
void WarnIfCovered(Engine& engine, const ScreenTarget& target, std::string_view selector) {
  GameObject* handler = engine.events().HandlerAt(target.position);
  // No handler at all gives no warning, as a hover may land on nothing.
  if (!handler || TakesThePointer(handler, target)) return;
  Log::Warning("Script: the pointer over '" + std::string(selector) + "' lands on '" + handler->name() + "'");
}

}  // namespace

Outcome InputDriver::Click(std::string_view selector, int button) {
  ScreenTarget target;
  if (Outcome o = selectors_.Resolve(selector, target); !o) return o;
  // A player can only click what is on screen and on top.
  const Vec2 view = engine_.screenSize();
  const Vec2 at = target.position;
  // Points exactly on the view's edge still count as inside.
  if (at.x < 0 || at.y < 0 || at.x > view.x || at.y > view.y)
    return Outcome::Fail("click " + std::string(selector) + ": its centre (" + std::to_string(at.x) + ", " +
                         std::to_string(at.y) + ") is outside the view");
  GameObject* handler = engine_.events().HandlerAt(at);
  // A null handler fails here too, and the message then says that nothing answers.
  if (!TakesThePointer(handler, target))
    return Outcome::Fail("click " + std::string(selector) + ": the pointer there goes to " +
                         (handler ? "'" + handler->name() + "'" : std::string("nothing that answers")));
  ClickAt(at, button);
  return Outcome::Ok();
}

Outcome InputDriver::Hover(std::string_view selector) {
  ScreenTarget target;
  if (Outcome o = selectors_.Resolve(selector, target); !o) return o;
  WarnIfCovered(engine_, target, selector);
  MoveTo(target.position);
  return Outcome::Ok();
}

Outcome InputDriver::Down(std::string_view selector, int button) {
  ScreenTarget target;
  if (Outcome o = selectors_.Resolve(selector, target); !o) return o;
  WarnIfCovered(engine_, target, selector);
  MoveTo(target.position);
  engine_.input().Button(button, true);
  StepFrame();
  return Outcome::Ok();
}

// Drags from the current pointer position to the target before letting go. The target's point is
// resolved once, so the path does not follow an object that moves meanwhile.
Outcome InputDriver::Up(std::string_view selector, int button) {
  ScreenTarget target;
  if (Outcome o = selectors_.Resolve(selector, target); !o) return o;
  WarnIfCovered(engine_, target, selector);
  // Read once before the loop, because each MoveTo changes the pointer position the path is
  // measured from.
  const Vec2 from = engine_.input().mousePosition();
  for (int i = 1; i <= kDragFrames; ++i) {
    // Runs from 1/kDragFrames to exactly 1, so the last move ends on the target and the button is
    // released there.
    const float t = static_cast<float>(i) / kDragFrames;
    MoveTo(from + (target.position - from) * t);
  }
  engine_.input().Button(button, false);
  StepFrame();
  return Outcome::Ok();
}

// The key stays down for one whole frame before it is released in the next.
void InputDriver::Press(std::string_view key) {
  engine_.input().KeyDown(std::string(key));
  StepFrame();
  engine_.input().KeyUp(std::string(key));
  StepFrame();
}

void InputDriver::Hold(std::string_view key) {
  engine_.input().KeyDown(std::string(key));
  StepFrame();
}

void InputDriver::Release(std::string_view key) {
  engine_.input().KeyUp(std::string(key));
  StepFrame();
}

// The whole text goes in as one input, within a single frame.
void InputDriver::Type(std::string_view text) {
  engine_.input().Text(text);
  StepFrame();
}

}  // namespace eng
