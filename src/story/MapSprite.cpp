/*
 * Flies one shared item picture across the screen. Awake remembers its resting place; Spawn sets
 * picture and sound and starts all tweens at once, with delays that put them in order. The last
 * tween runs the callbacks and hides the object until the next call.
 */
#include "story/MapSprite.h"

#include <utility>

#include "engine/animate/TweenShortcuts.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

MapSprite* MapSprite::instance = nullptr;

namespace {
constexpr const char* kMapScene = "map";
}  // namespace

void MapSprite::Awake() {
  instance = this;
  // Read before the first flight moves the object away.
  home_ = transform().position();
}

void MapSprite::OnDestroy() {
  if (instance == this) instance = nullptr;
}

bool MapSprite::IsOnMap() const {
  const eng::Scene* active = engine().scenes().activeScene();
  return active && active->name() == kMapScene;
}

void MapSprite::Spawn(eng::Vec3 to, const std::string& item, std::function<void()> onComplete,
                      std::function<void()> onComplete2, eng::Vec3 origin) {
  eng::Transform& t = transform();
  gameObject().SetActive(true);
  // This is the squared length, so an origin nearer than 0.00001 to zero counts as none.
  const bool fromMiddle = origin.x * origin.x + origin.y * origin.y + origin.z * origin.z < 1e-10f;
  t.SetPosition(fromMiddle ? home_ : origin);
  t.SetLocalScale({0, 0, 1});
  if (Sprite) {
    Sprite->SetSprite("HudAtlas/" + item);
    Sprite->SetPreserveAspect(true);
  }
  engine().audio().Play(IsOnMap() ? "found_item_map" : "found_item");
  // Growth runs from 0.5 to 1 s, the picture rests until 3 s, and move and shrinking end together
  // at 3.5 s; MapDialog's delays count on this.
  eng::DOScale(t, 1.0f, kGrowSeconds).SetDelay(kGrowDelay).SetEase(eng::Ease::OutBack);
  eng::DOMove(t, to, kFlySeconds).SetDelay(kFlyDelay);
  const eng::Ref<MapSprite> self(this);
  eng::DOScale(t, 0.0f, kFlySeconds)
      .SetDelay(kFlyDelay)
      .SetEase(eng::Ease::InBack)
      .OnComplete([self, onComplete = std::move(onComplete), onComplete2 = std::move(onComplete2)] {
        if (onComplete) onComplete();
        if (onComplete2) onComplete2();
        if (self) self->gameObject().SetActive(false);
      });
}

}  // namespace game
