/*
 * Looks up and changes one profile's progress while holding gold and level numbers within their
 * limits. The setters clamp and then raise a global event, so listeners find the new value in
 * place, whereas ClampToLimits writes the fields directly and raises nothing. Level entries and
 * found items are plain lists searched from the front.
 */
#include "core/PlayerSaveData.h"

#include <algorithm>

#include "core/GlobalEventListeners.h"

namespace game {

// The reference points into Progress, so a later call that appends an entry can leave it dangling.
LevelProgress& PlayerSaveData::Level(int level) {
  for (LevelProgress& entry : Progress) {
    if (entry.level == level) return entry;
  }
  LevelProgress& entry = Progress.emplace_back();
  entry.level = level;
  return entry;
}

const LevelProgress* PlayerSaveData::FindLevel(int level) const {
  for (const LevelProgress& entry : Progress) {
    if (entry.level == level) return &entry;
  }
  return nullptr;
}

void PlayerSaveData::SetActiveLevel(int level) {
  ActiveLevel = std::clamp(level, 1, kMaxLevel);
  GlobalEventListeners::LevelChangedEvent.Raise();
}

void PlayerSaveData::SetGold(int gold) {
  Gold = std::clamp(gold, 0, kMaxGold);
  GlobalEventListeners::GoldChangedEvent.Raise();
}

void PlayerSaveData::AddGold(int amount) {
  // Both within the int range, so the wide sum cannot overflow.
  const int64_t sum = int64_t{Gold} + amount;
  // Gold of 30 with an amount of -50 gives -20 and ends at 0; the clamp also makes the narrowing
  // to int lossless.
  SetGold(static_cast<int>(std::clamp<int64_t>(sum, 0, kMaxGold)));
}

void PlayerSaveData::ClampToLimits() {
  Gold = std::clamp(Gold, 0, kMaxGold);
  ActiveLevel = std::clamp(ActiveLevel, 1, kMaxLevel);
  UnlockedLevel = std::clamp(UnlockedLevel, 1, kMaxLevel);
  ActiveLevelFileName = std::clamp(ActiveLevelFileName, 0, kMaxLevel);
}

int PlayerSaveData::TotalStars() const {
  int total = 0;
  for (const LevelProgress& entry : Progress) {
    if (entry.Completed) total += entry.Stars;
  }
  return total;
}

int PlayerSaveData::TotalIngredientsFound() const {
  return static_cast<int>(std::count_if(BookItems.begin(), BookItems.end(), [](const BookItem& item) {
    return item.Name.find("ingred") != std::string::npos && item.QtdeFound >= item.Qtde;
  }));
}

std::string PlayerSaveData::FoundItemKey(int level, const std::string& item) {
  return "Level" + std::to_string(level) + "_" + item;
}

bool PlayerSaveData::HasFoundItem(const std::string& key) const {
  return std::find(LevelItemsFound.begin(), LevelItemsFound.end(), key) != LevelItemsFound.end();
}

void PlayerSaveData::AddFoundItem(const std::string& key) {
  if (!HasFoundItem(key)) LevelItemsFound.push_back(key);
}

void PlayerSaveData::UpgradeOlderProfile() {
  if (LastDatePlayed > 0) return;
  if (UnlockedLevel > 1 && Gold == 0) SetGold(5000);
  // Written directly, so no LevelChangedEvent is raised, unlike the gold grant above, which goes
  // through SetGold.
  ActiveLevel = UnlockedLevel;
}

}  // namespace game
