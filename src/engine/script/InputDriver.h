#pragma once
// Plays the engine the way a player would: moves the pointer onto objects,
// presses and releases buttons and keys, types, and steps frames on the
// virtual clock. Scripts and tests share it, so a scripted click takes the
// same path through Input and the EventSystem as a real one.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/script/SelectorResolver.h"

namespace eng {

class Engine;

class InputDriver {
 public:
  explicit InputDriver(Engine& engine);

  Engine& engine() const { return engine_; }
  SelectorResolver& selectors() { return selectors_; }
  const SelectorResolver& selectors() const { return selectors_; }

  // Real seconds each stepped frame lasts.
  double frameTime = 1.0 / 60.0;
  // Runs one frame of the given length; a platform replaces it to pump its
  // window and draw. Defaults to Engine::Frame.
  std::function<void(double)> frameStepper;

  void StepFrame();
  void Frames(int64_t count);
  // Steps the whole frames that cover `seconds` (at least that much time,
  // less than one frame more); returns how many.
  int64_t Wait(double seconds);
  static int64_t FramesFor(double seconds, double frameTime);

  // Moves the pointer onto the selected object and clicks (or only moves).
  Outcome Click(std::string_view selector, int button = 0);
  Outcome Hover(std::string_view selector);
  // A drag in two halves: Down moves onto the object and presses (one frame
  // each); Up moves there with the button held, in steps of a frame, and
  // releases (a frame).
  Outcome Down(std::string_view selector, int button = 0);
  Outcome Up(std::string_view selector, int button = 0);
  // Frames a pointer takes to move between the objects of a drag.
  static constexpr int kDragFrames = 6;
  // The same, at a screen point: move and a frame, press and a frame,
  // release and a frame.
  void ClickAt(Vec2 screen, int button = 0);
  void MoveTo(Vec2 screen);

  // A key down for one frame, then up for one frame.
  void Press(std::string_view key);
  void Hold(std::string_view key);
  void Release(std::string_view key);
  // Text input arriving in one frame.
  void Type(std::string_view text);

 private:
  Engine& engine_;
  SelectorResolver selectors_;
};

}  // namespace eng
