#pragma once
// A breathing scale: the object shrinks to MinValue and grows back to
// MaxValue at Speed scale units per second. Switched off (Active false), it
// rests at one end (MinValue with PadraoMin, else MaxValue).

#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace game {

class ScaleUpDown : public eng::Component {
 public:
  float MinValue = 0.9f;
  float MaxValue = 1;
  bool Active = true;
  float Speed = 1;
  bool PadraoMin = false;
  eng::Vec3 Scale{1, 1, 1};

  void Awake() override;
  void Update() override;

 private:
  static constexpr int kShrinking = 1;
  static constexpr int kGrowing = 0;
  int UpDown = kShrinking;
};

}  // namespace game
