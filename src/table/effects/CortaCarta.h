#pragma once
// A card cut in two by the sword: both halves shake, part, and fly off
// spinning, then the effect returns itself.

#include <string>

#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

class CortaCarta : public eng::Component {
 public:
  static constexpr const char* kPoolEntry = "CortaCarta";
  static constexpr float kShakeSeconds = 1.0f;
  static constexpr float kShakeStrength = 0.2f;
  static constexpr int kShakeVibrato = 30;
  static constexpr float kShakeRandomness = 90.0f;
  static constexpr float kPart = 10.0f;
  static constexpr float kPartSeconds = 0.5f;
  static constexpr float kFlyAfter = 1.0f;
  static constexpr float kFly = 1000.0f;
  static constexpr float kFlySeconds = 1.0f;
  static constexpr float kSpin = 720.0f;

  // The halves (each with its picture as first child) and their local positions as made.
  eng::GameObject* Left = nullptr;
  eng::GameObject* Right = nullptr;
  eng::Vec3 OriginalLeftPos{};
  eng::Vec3 OriginalRightPos{};

  // The cut at the card's position and rotation, both halves showing its face picture.
  static void Spawn(eng::Transform& position, const std::string& SpriteName);
  void Play();
};

}  // namespace game
