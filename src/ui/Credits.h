#pragma once
// The credits scene: the logo fades in, the version shows, the text rolls up
// at a constant speed and the scene ends on its own or at a tap, going back
// to the main menu or to the scene that asked for the credits.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace eng

namespace game {

class Credits : public eng::Component {
 public:
  static constexpr float kLogoFadeSeconds = 2;
  static constexpr float kRollDelay = 2;
  static constexpr const char* kExitCall = "Completed";

  int CreditsTime = 40;
  eng::Ref<eng::RectTransform> Scroll;
  eng::Ref<eng::Text> LabelVersion;
  eng::Ref<eng::CanvasGroup> LogoGroup;
  int MaxY = 0;

  // Leaves the credits once; a change already under way wins.
  void Completed();

  void Start() override;
  void Update() override;
};

}  // namespace game
