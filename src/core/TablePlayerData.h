#pragma once
// The card table's view of the player: the active profile of the root's
// save record. A table played with no profile (a level scene opened on its
// own) keeps a guest profile here, so found items and the power-up row still
// behave for the length of the run.

#include <string>
#include <vector>

#include "core/PlayerSaveData.h"
#include "table/TablePlayer.h"

namespace game {

class TablePlayerData : public TablePlayer {
 public:
  bool HasFoundItem(const std::string& key) const override { return Profile().HasFoundItem(key); }
  void AddFoundItem(const std::string& key) override { Profile().AddFoundItem(key); }
  std::vector<CardSave>& PowerUps() override { return Profile().PowerUps; }
  int BoosterCount(BoosterType booster) const override { return Profile().Boosters.Count(booster); }
  bool BoosterUnlocked(BoosterType booster) const override { return Profile().Boosters.Unlocked(booster); }
  bool FirstMistakeShown() const override { return Profile().PlayerHelp.FirstMistake; }
  void SetFirstMistakeShown() override { Profile().PlayerHelp.FirstMistake = true; }

  // The profile in use: the root's active one, else the guest.
  PlayerSaveData& Profile();
  const PlayerSaveData& Profile() const;
  PlayerSaveData& Guest() { return guest_; }

 private:
  PlayerSaveData guest_;
};

}  // namespace game
