#pragma once
// Makes a full-screen background cover its parent whatever the screen's
// shape: the picture keeps the aspect 1430 : 768, grows until it covers the
// parent, and the overflow is cropped by the screen's edges.

#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace game {

class FitBackground : public eng::Component {
 public:
  static constexpr float kAspect = 1430.0f / 768.0f;

  // The smallest size of aspect `aspect` that covers `box`.
  static eng::Vec2 Envelope(eng::Vec2 box, float aspect);

  void Start() override;
  void LateUpdate() override;

 private:
  void Fit();

  eng::Vec2 fittedTo_{-1, -1};
};

}  // namespace game
