#pragma once
// Plays the sounds an object's animations name: an animation event
// "PlaySFX" plays the sound whose name is the event's argument.

#include <string_view>

#include "engine/core/Component.h"

namespace game {

class AnimationSFX : public eng::Component {
 public:
  static constexpr std::string_view kEvent = "PlaySFX";

  void PlaySFX(std::string_view clip);
  void OnAnimationEvent(std::string_view name, std::string_view argument) override;
};

}  // namespace game
