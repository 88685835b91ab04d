#pragma once
// The object of the audio scene "musicsfx": it keeps the sounds every screen
// shares (buttons, panels, dialogs, the two music playlists) across scene
// changes and stays alive for the whole run.

#include "engine/core/Component.h"

namespace game {

class MusicSfx : public eng::Component {
 public:
  static constexpr const char* kSceneName = "musicsfx";
  static constexpr const char* kGroupName = "musicsfx";
  static constexpr const char* kMenuPlaylist = "menu";
  static constexpr const char* kLevelPlaylist = "level";

  static MusicSfx* instance;

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace game
