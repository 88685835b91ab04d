#pragma once
// The unlock banner: rises from below the screen's bottom edge with the
// achievement's title, description and icon, stays 5 s, sinks back and hides.

#include <string>
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include "engine/base/Math.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace game {

struct AchievementSave;

class formAchievementUnlocked : public eng::Component {
 public:
  static constexpr eng::Vec2 kHidden{-224, -233};
  static constexpr eng::Vec2 kShown{-224, 117};
  static constexpr float kMoveSeconds = 2;
  static constexpr float kStaySeconds = 5;
  static constexpr const char* kSound = "sfx_achievementunlocked";
  static constexpr const char* kAtlas = "AchievementAtlas/";

  eng::Ref<eng::Text> labelTitle;
  eng::Ref<eng::Text> labelDescription;
  eng::Ref<eng::Image> Icon;

  void Show(const AchievementSave& achievement);
  // The banner is on screen (or on its way in or out).
  bool Showing() const;
  // The achievement's name while the banner shows it, else "".
  const std::string& Shown() const { return shown_; }

 private:
  std::string shown_;
};

}  // namespace game
