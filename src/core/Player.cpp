/*
 * Builds a new profile and advances it after a completed level. The constructor fills the save
 * record from a fixed ingredient table and stamps it with the given time. NextLevel first writes
 * the result into the active level's entry, then moves on through the save data's setter, which
 * raises the level event, and unlocks the new level if it lies past the highest one reached.
 */
#include "core/Player.h"

#include <chrono>
#include <ctime>
#include <utility>

namespace game {

namespace {

// Ticks from 1 January of year 1 to 1 January 1970.
constexpr int64_t kUnixEpochTicks = 621355968000000000LL;

struct NewBookEntry {
  const char* name;
  int qtde;
  bool animate;
};

constexpr NewBookEntry kNewBook[] = {
    {"ingred_02", 8, true},  {"ingred_03", 7, true},  {"ingred_04", 5, true},  {"ingred_05", 5, true},
    {"ingred_01", 4, true},  {"ingred_06", 4, true},  {"ingred_08", 3, true},  {"ingred_07", 2, true},
    {"ingred_15", 1, true},  {"ingred_18", 1, true},  {"ingred_13", 1, true},  {"ingred_09", 1, true},
    {"ingred_10", 1, true},  {"ingred_11", 1, true},  {"ingred_12", 1, false}, {"ingred_16", 1, false},
    {"ingred_17", 1, false}, {"ingred_19", 1, false}, {"ingred_20", 1, false}, {"ingred_14", 1, false},
};

}  // namespace

// One microsecond is ten ticks, and the zone offset is added before scaling: two hours east of
// UTC, 7,200 seconds add 72,000,000,000 ticks.
int64_t LocalTicksNow() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const int64_t micros = duration_cast<microseconds>(now.time_since_epoch()).count();
  return (micros + static_cast<int64_t>(local.tm_gmtoff) * 1'000'000) * 10 + kUnixEpochTicks;
}

Player::Player(std::string name, int64_t nowTicks) {
  SaveData.Name = std::move(name);
  SaveData.LastDatePlayed = nowTicks;
  SaveData.BookItems.reserve(std::size(kNewBook));
  for (const NewBookEntry& entry : kNewBook) {
    BookItem& item = SaveData.BookItems.emplace_back();
    item.Name = entry.name;
    item.Qtde = entry.qtde;
    item.NeedShowAnimation = entry.animate;
    item.Chapter = -1;
  }
}

void Player::NextLevel(int cardsLeft, float secondsPlayed, int starsEarned) {
  LevelProgress& done = ActiveLevelProgress();
  done.Completed = true;
  done.Cards = cardsLeft;
  done.Time = secondsPlayed;
  if (done.Stars < starsEarned) done.Stars = starsEarned;

  if (SaveData.ActiveLevel >= PlayerSaveData::kMaxLevel) return;  // the last level has no next one
  SaveData.SetActiveLevel(SaveData.ActiveLevel + 1);
  // Replaying level 3 with level 10 unlocked only makes 4 active; its entry stays as it is.
  if (SaveData.UnlockedLevel < SaveData.ActiveLevel) {
    SaveData.UnlockedLevel = SaveData.ActiveLevel;
    // This call may append to Progress and move its entries, so `done` must not be used after it.
    LevelProgress& next = SaveData.Level(SaveData.ActiveLevel);
    next.Locked = false;
    next.Completed = false;
    next.NeedShowUnlockedAnimation = true;
    SaveData.Ending = false;
  }
}

}  // namespace game
