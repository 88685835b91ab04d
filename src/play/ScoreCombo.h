#pragma once
// The HUD's score and combo display: the combo bar with its glowing copy and
// best-combo mark, the rolling score with its three-segment score bar, the
// star thresholds shown while the pointer is over the bar, and the stars that
// pop and pay gold as the credited score passes each threshold.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace eng {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace eng

namespace game {

class ScoreCombo : public eng::Component {
 public:
  static constexpr float kComboBarWidth = 205;
  static constexpr int kComboBarPlays = 25;
  static constexpr float kComboMaxInset = 5;
  static constexpr float kScoreBarWidth = 160;
  static constexpr float kScoreBarHeight = 34;
  static constexpr float kSmoothTime = 0.2f;
  static constexpr int kRefreshFrames = 30;
  static constexpr float kPulseScale = 1.1f;
  static constexpr float kPulseSeconds = 0.15f;
  static constexpr float kStarPopSeconds = 0.3f;
  static constexpr float kStarDrop = 25;
  static constexpr float kStarHold = 0.5f;
  static constexpr float kStarShrinkTo = 0.3f;
  static constexpr int kStarGold = 100;
  static constexpr float kGlowDelay = 2.0f;
  static constexpr float kGlowFrom = 0.4f;
  static constexpr float kGlowTo = 0.7f;
  static constexpr float kGlowSeconds = 0.3f;
  static constexpr float kHoverFadeSeconds = 0.5f;
  static constexpr const char* kStarOnSprite = "skull_star.enable";

  static ScoreCombo* instance;

  eng::Ref<eng::RectTransform> ComboFill;
  eng::Ref<eng::RectTransform> ComboFillAdd;
  eng::Ref<eng::RectTransform> ComboMax;
  eng::Ref<eng::Text> ComboLabel;
  eng::Ref<eng::RectTransform> ScoreFill;
  eng::Ref<eng::Text> ScoreLabel;
  eng::Ref<eng::Text> ScoreLabel1Star;
  eng::Ref<eng::Text> ScoreLabel2Star;
  eng::Ref<eng::Text> ScoreLabel3Star;
  eng::Ref<eng::Image> Star1, Star2, Star3;
  eng::Ref<eng::GameObject> Star1Child, Star2Child, Star3Child;
  // A star is popping: it is counted, and pays its coins when it shrinks back.
  bool StarsPopping() const;
  bool Star1On = false;
  bool Star2On = false;
  bool Star3On = false;
  float ScoreAnimUI = -1;
  float ScoreAnim = 0;

  // The score bar's width for a shown score and the three thresholds.
  static float ScoreBarWidth(float score, int s1, int s2, int s3);

  // Earns one star when `_Score` (its threshold) is below the credited score.
  void CheckStar(int _Score, eng::Image* _Star, bool& StarOn, eng::GameObject* starChild);
  void MouseEnter();
  void MouseExit();
  void StartGlow();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;
  bool HandlesPointer() const override { return true; }
  void OnPointerEnter(const eng::PointerEvent&) override { MouseEnter(); }
  void OnPointerExit(const eng::PointerEvent&) override { MouseExit(); }

 private:
  void ShowThresholds(bool show);

  int ComboLabelValue = 0;
  float yVelocity = 0;
  eng::Tween glow_;
};

}  // namespace game
