#pragma once
// The level being played, as the table sees it: whether it is in play, its
// number, and the level's displays the table drives (the round banner, the
// end-turn button, the stock counter, the score texts and the gold).

#include <string>

#include "engine/base/Math.h"

namespace game {

class LevelControl {
 public:
  virtual ~LevelControl() = default;
  virtual bool IsPlaying() const = 0;
  virtual int ActiveLevel() const = 0;
  virtual void ShowRoundLabel(const std::string& text) = 0;
  virtual void HideEndTurnButton() = 0;
  virtual void PulseStockCounter() = 0;
  // Shows the points rising from a table position and credits them to the score.
  virtual void ShowScoreBonus(int points, eng::Vec3 position) = 0;
  // Shows gold flying from a table position to the gold counter, which credits it.
  virtual void ShowCoinBonus(int gold, eng::Vec3 position) = 0;
};

}  // namespace game
