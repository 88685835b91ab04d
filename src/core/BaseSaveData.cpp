/*
 * Finds profiles and lets changed settings be cancelled. Backup copies eight settings into
 * shadow_, and Restore writes them back; without an earlier Backup, Restore writes Shadow's
 * defaults.
 */
#include "core/BaseSaveData.h"

#include <algorithm>

namespace game {

Player* BaseSaveData::ActivePlayer() {
  if (ActivePlayerIndex < 0 || static_cast<std::size_t>(ActivePlayerIndex) >= playerList.size()) return nullptr;
  return &playerList[static_cast<std::size_t>(ActivePlayerIndex)];
}

const Player* BaseSaveData::ActivePlayer() const { return const_cast<BaseSaveData*>(this)->ActivePlayer(); }

bool BaseSaveData::TemPlayer(std::string_view name) const {
  return std::any_of(playerList.begin(), playerList.end(),
                     [name](const Player& player) { return player.SaveData.Name == name; });
}

void BaseSaveData::Backup() {
  // Filled by position, so this order must match the order of Shadow's members.
  shadow_ = Shadow{CustomCursor, FullScreen, MusicVolume, SfxVolume, CardDeck, CardFront, ReducedMotion, MarkPlayable};
}

void BaseSaveData::Restore() {
  CustomCursor = shadow_.CustomCursor;
  FullScreen = shadow_.FullScreen;
  MusicVolume = shadow_.MusicVolume;
  SfxVolume = shadow_.SfxVolume;
  CardDeck = shadow_.CardDeck;
  CardFront = shadow_.CardFront;
  ReducedMotion = shadow_.ReducedMotion;
  MarkPlayable = shadow_.MarkPlayable;
  // Runs last so that the action receives the restored values.
  if (restoreAction_) restoreAction_(*this);
}

}  // namespace game
