#pragma once
// The loading panel the root owns and every scene change reuses: a
// backdrop, the "loading" text, a bar whose width shows the progress, and
// the four-card logo.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace eng

namespace game {

class Logo;

class Loading : public eng::Component {
 public:
  eng::Ref<eng::Text> label;
  std::string LoadingText;
  eng::Ref<eng::RectTransform> FillBar;
  eng::Ref<eng::CanvasGroup> CanvasGroup;
  eng::Ref<eng::Image> Black;
  eng::Ref<game::Logo> Logo;

  static Loading* instance;

  // The translation of "loading", with "..." when it has none.
  static std::string LoadingLabel(std::string translated);

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;
};

}  // namespace game
