#pragma once
// The floating figure of gold spent on a booster: it pops up, rises and
// fades, then returns itself.

#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace eng {
class SpriteRenderer;
class WorldText;
}  // namespace eng

namespace game {

class GoldUse : public eng::Component {
 public:
  static constexpr const char* kPoolEntry = "GoldUse";
  static constexpr float kGrowSeconds = 0.7f;
  static constexpr float kRise = 200.0f;
  static constexpr float kRiseSeconds = 2.5f;
  static constexpr float kFadeAfter = 2.3f;
  static constexpr float kFadeSeconds = 0.6f;

  eng::WorldText* label = nullptr;
  eng::SpriteRenderer* picture = nullptr;

  // False when there is no level pool to take it from.
  static bool Spawn(int Value, eng::Vec3 _position);
  void Play(int value);
};

}  // namespace game
