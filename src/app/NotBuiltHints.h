#pragma once
// Stands in for the tutorial hints until they are built: no hint is ever open.

#include "engine/util/NotBuilt.h"
#include "table/HintDialog.h"

namespace game {

class NotBuiltHints : public eng::NotBuilt, public HintDialog {
 public:
  NotBuiltHints() : NotBuilt("tutorial hints") {}
  bool Open() const override { return false; }
  void Close() override { Say("closing the hint"); }
};

}  // namespace game
