#pragma once
// The achievements screen over every scene: fades in and out in a second,
// with the input held meanwhile; opening it clears the "new" marks.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class CanvasGroup;
}

namespace game {

class formAchievements : public eng::Component {
 public:
  static constexpr float kFadeSeconds = 1;

  eng::Ref<eng::CanvasGroup> CanvasGroup;

  void ShowAchievements();
  void CloseAchievements();
};

}  // namespace game
