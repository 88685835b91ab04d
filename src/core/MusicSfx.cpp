/*
 * Gives the audio manager the shared sounds and the two music playlists once, from the one
 * component that survives scene changes; a later copy destroys itself before registering.
 */
#include "core/MusicSfx.h"

#include <string>
#include <vector>

#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace game {

MusicSfx* MusicSfx::instance = nullptr;

void MusicSfx::Awake() {
  if (instance && instance != this) {
    engine().Destroy(&gameObject());
    return;
  }
  instance = this;
  engine().DontDestroyOnLoad(&gameObject());
  static const std::vector<std::string> shared{
      "sfx-click", "sfx_show", "sfx_menu_in", "sfx_menu_out", "sfx_achievementunlocked", "music_menu", "music_level"};
  eng::AudioManager& audio = engine().audio();
  audio.AddGroup(kGroupName, shared, true);
  audio.AddPlaylist(kMenuPlaylist, {"music_menu"});
  audio.AddPlaylist(kLevelPlaylist, {"music_level"});
}

// A copy that Awake turned away leaves the surviving object's pointer in place.
void MusicSfx::OnDestroy() {
  if (instance == this) instance = nullptr;
}

}  // namespace game
