#pragma once
// The ending scene's controller: the picture fades in and zooms, the ending
// text types itself in, both fade away, and the credits roll, leading back to
// the map.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace game {

class Ending : public eng::Component {
 public:
  static constexpr float kPictureInDelay = 2;
  static constexpr float kPictureInSeconds = 4;
  static constexpr float kZoomSeconds = 15;
  static constexpr float kTypeDelay = 6;
  static constexpr float kTypeSeconds = 15;
  static constexpr float kTextOutDelay = 25;
  static constexpr float kTextOutSeconds = 1;
  static constexpr float kPictureOutDelay = 26;
  static constexpr float kPictureOutSeconds = 5;
  static constexpr const char* kNextScene = "credits";
  static constexpr const char* kBackTo = "map";

  eng::Ref<eng::Image> EndingSprite;
  eng::Ref<eng::Text> EndingLabel;

  void Start() override;
};

}  // namespace game
