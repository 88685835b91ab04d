#pragma once
// The cannon booster's cannon: it rolls in at the booster's picture, fires
// a fireball at each of the booster's targets (five at most), recoiling
// after each shot, and fades away.

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace eng {
class GameObject;
class SpriteRenderer;
}  // namespace eng

namespace game {

class Cannon : public eng::Component {
 public:
  static constexpr eng::Vec3 kRollIn{-100, 100, 0};
  static constexpr float kRollInSeconds = 0.5f;
  static constexpr float kFadeAfter = 3.5f;
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kBlock = 4.0f;
  static constexpr int kMaxShots = 5;
  static constexpr eng::Vec3 kMuzzleOffset{-5, 10, 0};
  static constexpr eng::Vec3 kRecoil{5, -10, 0};
  static constexpr float kRecoilSeconds = 0.07f;
  static constexpr float kBetweenShots = 0.15f;

  // The muzzle, and the cannon's picture.
  eng::GameObject* Boca = nullptr;
  eng::SpriteRenderer* Picture = nullptr;

  void Play(eng::Vec3 _position);
  eng::Routine Fire5Balls();
};

}  // namespace game
