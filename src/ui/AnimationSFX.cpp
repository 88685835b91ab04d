/*
 * Passes the argument of a matching animation event to the audio manager as the sound to play;
 * other events are ignored.
 */
#include "ui/AnimationSFX.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"

namespace game {

void AnimationSFX::PlaySFX(std::string_view clip) { engine().audio().Play(clip); }

void AnimationSFX::OnAnimationEvent(std::string_view name, std::string_view argument) {
  if (name == kEvent) PlaySFX(argument);
}

}  // namespace game
