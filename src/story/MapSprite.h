#pragma once
// The map's flying item picture: it grows in the middle of the screen (or at
// a given origin), waits, then flies to its target while shrinking away.

#include <functional>
#include <string>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Image;
}

namespace game {

class MapSprite : public eng::Component {
 public:
  static constexpr float kGrowDelay = 0.5f;
  static constexpr float kGrowSeconds = 0.5f;
  static constexpr float kFlyDelay = 3;
  static constexpr float kFlySeconds = 0.5f;
  static constexpr eng::Vec2 kMaxSize{180, 180};

  static MapSprite* instance;

  eng::Ref<eng::Image> Sprite;

  void Awake() override;
  void OnDestroy() override;

  // Flies `item` (a picture of the item atlas) to the world position `to`;
  // an origin of zero starts it in the middle of the screen. Runs both
  // callbacks, in order, when it has arrived.
  void Spawn(eng::Vec3 to, const std::string& item, std::function<void()> onComplete,
             std::function<void()> onComplete2 = {}, eng::Vec3 origin = {});

 private:
  bool IsOnMap() const;
  eng::Vec3 home_;
};

}  // namespace game
