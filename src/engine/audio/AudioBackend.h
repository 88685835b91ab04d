#pragma once
// What the audio manager needs from a sound device: start and stop named
// effects (several instances of one name may overlap), and one music track
// at a time. Volumes are final (0..1): the manager has applied its masters.

#include <string_view>

namespace eng {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // True when a sound or music track of that name can be played.
  virtual bool HasSound(std::string_view name) const = 0;

  virtual void PlayEffect(std::string_view name, float volume) = 0;
  // Stops every playing instance of the effect.
  virtual void StopEffect(std::string_view name) = 0;
  virtual bool IsEffectPlaying(std::string_view name) const = 0;

  // Replaces the current track; a looping track never finishes on its own.
  virtual void PlayMusic(std::string_view track, float volume, bool loop) = 0;
  virtual void SetMusicVolume(float volume) = 0;
  virtual void StopMusic() = 0;
  virtual bool IsMusicPlaying() const = 0;

  // Called once per frame before the manager's own step, with real seconds.
  virtual void Update(float unscaledDeltaTime) { (void)unscaledDeltaTime; }
};

}  // namespace eng
