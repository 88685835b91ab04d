#pragma once
// A floating score text: it rises where points were earned, flies to the
// score counter and credits its points to the level's score on arrival.

#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace eng {
class WorldText;
}

namespace game {

class ScoreBonusText : public eng::Component {
 public:
  static constexpr const char* kPoolEntry = "ScoreBonusText";
  static constexpr const char* kPrefab = "Prefabs/Level/ScoreBonusText";
  static constexpr float kStartBelow = 100;
  static constexpr float kFadeInSeconds = 0.3f;
  static constexpr float kRiseSeconds = 0.4f;
  static constexpr float kFlyDelay = 0.4f;
  static constexpr float kFlySeconds = 1.0f;
  static constexpr float kGrowTo = 1.2f;
  static constexpr float kGrowSeconds = 0.5f;
  static constexpr float kShrinkDelay = 0.9f;
  static constexpr float kShrinkSeconds = 0.5f;

  // Points on their way to the score counter, not yet credited.
  static int PointsInFlight;

  eng::WorldText* text = nullptr;
  int Score = 0;

  // Awards `_score` points from `_position`; false when the pool has no text.
  static bool Spawn(int _score, eng::Vec3 _position);
  // Where texts fly to: the score counter's world position.
  static eng::Vec3 Target();

  void OnSpawned() override;

 private:
  void Arrive();
};

}  // namespace game
