#pragma once
// The system's on-screen keyboard, which the name dialog moves out of the way of.

namespace game {

class ScreenKeyboard {
 public:
  virtual ~ScreenKeyboard() = default;
  virtual bool Visible() const = 0;
};

}  // namespace game
