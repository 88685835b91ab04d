#pragma once
// The progress of one profile: levels, gold, boosters, the book, hints,
// story steps, found items and the power-up cards carried between levels.

#include <cstdint>
#include <string>
#include <vector>

#include "core/BookItem.h"
#include "core/LevelProgress.h"
#include "core/PlayerBoosters.h"
#include "core/PlayerDialog.h"
#include "core/PlayerHelp.h"
#include "engine/data/Records.h"
#include "table/CardSave.h"

namespace game {

struct PlayerSaveData {
  // Level files are named with three digits, so no level number goes past this.
  static constexpr int32_t kMaxLevel = 999;
  // The most gold a profile holds; the counter shows nine digits.
  static constexpr int32_t kMaxGold = 999'999'999;

  int32_t ActiveChapter = 1;
  int32_t ActiveLevel = 1;
  int32_t ActiveLevelFileName = 0;
  int32_t BookActivePage = 1;
  std::vector<BookItem> BookItems;
  PlayerBoosters Boosters;
  bool Ending = false;
  int32_t Gold = 0;
  // "Level" + level number + "_" + item name, for example "Level17_object_05".
  std::vector<std::string> LevelItemsFound;
  float MapOffSet = 4950;
  std::string Name;
  bool NeedShowIntro = true;
  game::PlayerDialog PlayerDialog;
  game::PlayerHelp PlayerHelp;
  std::vector<CardSave> PowerUps;
  std::vector<LevelProgress> Progress;
  int32_t UnlockedLevel = 1;
  std::string LastVisibleCharacter = "Char_01";
  // Local date and time in ticks (100 ns since 1 January of year 1); 0 in older profiles.
  int64_t LastDatePlayed = 0;
  ENG_RECORD(PlayerSaveData, ActiveChapter, ActiveLevel, ActiveLevelFileName, BookActivePage, BookItems, Boosters,
             Ending, Gold, LevelItemsFound, MapOffSet, Name, NeedShowIntro, PlayerDialog, PlayerHelp, PowerUps,
             Progress, UnlockedLevel, LastVisibleCharacter, LastDatePlayed);

  // The entry of `level`, appended with the defaults when there is none yet;
  // with duplicates in a damaged file, the first.
  LevelProgress& Level(int level);
  // The entry of `level` without creating one; nullptr when there is none.
  const LevelProgress* FindLevel(int level) const;
  // Sets ActiveLevel, kept within 1 and kMaxLevel, and raises LevelChangedEvent.
  void SetActiveLevel(int level);
  // Sets Gold, kept within 0 and kMaxGold, and raises GoldChangedEvent.
  void SetGold(int gold);
  // Adds `amount` (which may be negative) to Gold, stopping at 0 and kMaxGold.
  void AddGold(int amount);
  // Brings values read from a file within their limits: gold within 0 and
  // kMaxGold, level numbers within kMaxLevel.
  void ClampToLimits();
  // Stars of the completed levels.
  int TotalStars() const;
  // Ingredient entries ("ingred" in the name) found in full.
  int TotalIngredientsFound() const;

  // The item key of the found-items list: "Level" + level + "_" + item.
  static std::string FoundItemKey(int level, const std::string& item);
  bool HasFoundItem(const std::string& key) const;
  // Adds the key once.
  void AddFoundItem(const std::string& key);

  // The profile's upgrade from older versions, run when the map opens: a
  // profile never dated gets 5000 gold if it has progressed without gold,
  // and is moved to its highest unlocked level.
  void UpgradeOlderProfile();
};

}  // namespace game
