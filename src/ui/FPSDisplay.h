#pragma once
// A frame-time readout for developers: the smoothed frame time, the frames
// per second and the game speed, in white on one line across the top of
// the screen, its height a fiftieth of the screen's. Writes into the label
// on its object.

#include <string>

#include "engine/core/Component.h"

namespace game {

class FPSDisplay : public eng::Component {
 public:
  static constexpr int kScreenShare = 50;

  // The line for a smoothed frame time and a game speed.
  static std::string Line(float frameSeconds, float timeScale);
  float SmoothedFrameTime() const { return deltaTime; }

  void Update() override;
  void LateUpdate() override;

 private:
  float deltaTime = 0;
};

}  // namespace game
