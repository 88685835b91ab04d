#pragma once
// One level's tombstone on the map: locked (the upper half out of the
// ground, no number), opening pending (flattened), open (whole, numbered,
// glowing when selected) or completed (broken, with its skull stars). Plays
// the opening animation once the map is quiet, and selects, then plays, its
// level when clicked.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace eng

namespace game {

class DustBurst;
struct LevelProgress;

class LevelButton : public eng::Component {
 public:
  static constexpr float kHalfFill = 0.5f;
  static constexpr float kHalfY = 3;
  static constexpr float kWholeY = 54;
  static constexpr float kDustSeconds = 1;
  static constexpr float kDustSoundDelay = 0.8f;
  static constexpr float kImpactSoundDelay = 2.1f;
  static constexpr float kOpeningBlock = 1.5f;
  static constexpr float kRiseDelay = 2;
  static constexpr float kRiseSeconds = 1;
  static constexpr float kLabelFadeSeconds = 0.4f;
  // The story script must have been quiet this long (its counter below 0).
  static constexpr float kStoryQuiet = -0.1f;
  static constexpr const char* kStarOn = "skull_star.enable";
  static constexpr const char* kStarOff = "skull_star.disable";

  static LevelButton* ActiveLevelButton;

  int Level = 0;
  eng::Ref<eng::Text> labelButton;
  eng::Ref<eng::Transform> Lapides;
  eng::Ref<eng::Image> Lapide;
  eng::Ref<eng::Image> LapideQuebrada;
  eng::Ref<eng::Image> Caveira1, Caveira2, Caveira3;
  eng::Ref<DustBurst> Dust;
  eng::Ref<eng::CanvasGroup> Glow;
  eng::Ref<eng::Button> Button;
  float PosYToCenter = 0;

  // The player's entry for this level (created when missing); nullptr without a profile.
  LevelProgress* Progress() const;
  bool OpeningRunning() const { return opening_; }

  void PlayLevel();
  void ShowCompletedLook();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  eng::Routine Opening();
  void ShowGlow(bool on);
  bool opening_ = false;
};

}  // namespace game
