#pragma once
// The maker's logo screen: the logo fades in and out, the main menu loads
// behind it and opens once the logo has gone.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Image;
struct AsyncOperation;
}  // namespace eng

namespace game {

class Splash : public eng::Component {
 public:
  static constexpr const char* kSceneName = "splash";
  static constexpr float kFadeSeconds = 1;
  static constexpr float kFadeInDelay = 0.5f;
  static constexpr float kFadeOutDelay = 4;
  static constexpr float kLoadDelay = 0.3f;

  eng::Ref<eng::Image> Logo;
  std::shared_ptr<eng::AsyncOperation> async;
  bool PodeSair = false;

  void Start() override;
  void Update() override;
};

}  // namespace game
