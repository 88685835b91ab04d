#pragma once
// The table's view of the tutorial hints: the bubble of the level being
// played, if any. The task board closes the hint through it too.

#include "table/HintDialog.h"

namespace game {

class TutorialHints : public HintDialog {
 public:
  bool Open() const override;
  void Close() override;
};

}  // namespace game
