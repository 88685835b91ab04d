#pragma once
// The game's input block: while it runs, clicks on cards and buttons do
// nothing. Raising it never shortens a running block.

namespace game {

class InputBlock {
 public:
  virtual ~InputBlock() = default;
  virtual void Raise(float seconds) = 0;
  virtual bool Blocked() const = 0;
  // The table's fixed step; a block counted down elsewhere ignores it.
  virtual void FixedStep(float seconds) = 0;
};

}  // namespace game
