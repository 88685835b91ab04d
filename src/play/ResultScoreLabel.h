#pragma once
// The level's score on a result dialog, kept current while the dialog is
// open: an objective's points may still be on their way to the score.

#include "engine/core/Component.h"

namespace game {

class ResultScoreLabel : public eng::Component {
 public:
  static constexpr int kRefreshFrames = 30;

  void OnEnable() override;
  void Update() override;

 private:
  void Show();

  int frames_ = 0;
};

}  // namespace game
