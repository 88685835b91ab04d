#pragma once
// The global part of the save record: the settings, the profiles and the
// achievement counters, with the options dialog's shadow copy of settings.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/AchievementSave.h"
#include "core/Player.h"
#include "engine/data/Records.h"

namespace game {

struct BaseSaveData {
  // The profile list has five slots.
  static constexpr std::size_t kMaxPlayers = 5;

  bool CustomCursor = true;
  bool FullScreen = true;
  bool ShowHelp = true;
  float MusicVolume = 0.7f;
  float SfxVolume = 0.7f;
  int32_t CardDeck = 1;
  int32_t CardFront = 1;
  // Shakes and long flights cut short.
  bool ReducedMotion = false;
  // A soft outline on the table cards that can be played now.
  bool MarkPlayable = false;
  int32_t ActivePlayerIndex = -1;
  std::string GameLanguage;
  std::vector<Player> playerList;
  std::vector<AchievementSave> AchievementsList;
  ENG_RECORD(BaseSaveData, CustomCursor, FullScreen, ShowHelp, MusicVolume, SfxVolume, CardDeck, CardFront,
             ReducedMotion, MarkPlayable, ActivePlayerIndex, GameLanguage, playerList, AchievementsList);

  // The active profile; nullptr when ActivePlayerIndex is outside playerList.
  Player* ActivePlayer();
  const Player* ActivePlayer() const;
  // True when a profile has exactly this name (case-sensitive).
  bool TemPlayer(std::string_view name) const;

  // Takes a shadow copy of the options the options dialog can cancel.
  void Backup();
  // Puts the shadow copy back and re-applies the settings through the
  // restore action (card pictures, screen mode, volumes, cursor).
  void Restore();
  // What Restore re-applies; the root sets it.
  void SetRestoreAction(std::function<void(BaseSaveData&)> action) { restoreAction_ = std::move(action); }

 private:
  struct Shadow {
    bool CustomCursor = true;
    bool FullScreen = true;
    float MusicVolume = 0.7f;
    float SfxVolume = 0.7f;
    int32_t CardDeck = 1;
    int32_t CardFront = 1;
    bool ReducedMotion = false;
    bool MarkPlayable = false;
  };
  Shadow shadow_;
  std::function<void(BaseSaveData&)> restoreAction_;
};

}  // namespace game
