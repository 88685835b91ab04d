#pragma once
// One player profile.

#include <cstdint>
#include <string>

#include "core/PlayerSaveData.h"
#include "engine/data/Records.h"

namespace game {

// The local date and time now, in ticks of 100 ns since 1 January of year 1.
int64_t LocalTicksNow();

struct Player {
  PlayerSaveData SaveData;
  ENG_RECORD(Player, SaveData);

  // A profile read from a file: the defaults with an empty book.
  Player() = default;
  // A new profile: the defaults, the name, the date of now and the twenty
  // ingredient entries of a new book.
  explicit Player(std::string name, int64_t nowTicks = LocalTicksNow());

  LevelProgress& ActiveLevelProgress() { return SaveData.Level(SaveData.ActiveLevel); }

  // Records the completed active level (best stars kept, cards left and time
  // overwritten) and moves to the next level, unlocking it when it is new;
  // the last level stays active. Saves nothing.
  void NextLevel(int cardsLeft, float secondsPlayed, int starsEarned);
};

}  // namespace game
