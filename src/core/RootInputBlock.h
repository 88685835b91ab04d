#pragma once
// The input block of the application root. With no root running (a level
// scene opened on its own) the block is kept here and counted down by the
// table's fixed steps.

#include "table/InputBlock.h"

namespace game {

class RootInputBlock : public InputBlock {
 public:
  void Raise(float seconds) override;
  bool Blocked() const override;
  void FixedStep(float seconds) override;

 private:
  float remaining_ = 0;
};

}  // namespace game
