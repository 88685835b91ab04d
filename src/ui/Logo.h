#pragma once
// The game's logo made of four cards: it drops into place when it starts,
// deals its cards out from a stack each time it is enabled, and collapses
// them back near the end of a load.

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Image;
class RectTransform;
}  // namespace eng

namespace game {

class Logo : public eng::Component {
 public:
  static constexpr const char* kCardSound = "sfx_menu_in";
  static constexpr float kDropDistance = 1000;
  static constexpr float kDropSeconds = 0.5f;
  static constexpr float kDropDelay = 0.5f;
  static constexpr float kDealShare = 0.6f;
  static constexpr float kGapShare = 0.2f;

  eng::Ref<eng::RectTransform> Card1;
  eng::Ref<eng::RectTransform> Card2;
  eng::Ref<eng::RectTransform> Card3;
  eng::Ref<eng::RectTransform> Card4;
  bool MoveLogoPosition = true;
  eng::Ref<eng::Image> LogoSprite;
  eng::Vec2 Card1Position;
  eng::Vec2 Card2Position;
  eng::Vec2 Card3Position;
  eng::Vec2 Card4Position;
  float Speed = 1;

  // Tweens the cards back onto the stack, the last one fastest.
  void HideCards();

  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  eng::Routine AnimateCards();
  eng::RectTransform* CardAt(int index) const;
  eng::Vec2 RestPosition(int index) const;

  eng::RoutineHandle deal_;
};

}  // namespace game
