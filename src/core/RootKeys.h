#pragma once
// Where the root sends its back (Escape) and confirm (Return) keys: the
// dialog manager, which presses the top dialog's buttons or raises the
// key flags for the screen below.

namespace game {

class RootKeys {
 public:
  virtual ~RootKeys() = default;
  virtual void Back() = 0;
  virtual void Confirm() = 0;
};

}  // namespace game
