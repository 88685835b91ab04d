#pragma once
// What the card table reads and keeps of the player who plays it: the items
// found on earlier plays, the carried power-up row, the boosters owned and
// unlocked, and whether the first-mistake help was shown.

#include <string>
#include <vector>

#include "table/BoosterType.h"
#include "table/CardSave.h"

namespace game {

class TablePlayer {
 public:
  virtual ~TablePlayer() = default;
  // Found items by key ("12_-240_35_CoinCard", or "Level12_ingred_02").
  virtual bool HasFoundItem(const std::string& key) const = 0;
  virtual void AddFoundItem(const std::string& key) = 0;
  // The power-up cards carried from level to level.
  virtual std::vector<CardSave>& PowerUps() = 0;
  virtual int BoosterCount(BoosterType booster) const = 0;
  virtual bool BoosterUnlocked(BoosterType booster) const = 0;
  virtual bool FirstMistakeShown() const = 0;
  virtual void SetFirstMistakeShown() = 0;
};

}  // namespace game
