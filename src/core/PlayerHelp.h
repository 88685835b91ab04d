#pragma once
// The tutorial hints a profile has already seen, one flag each.

#include "engine/data/Records.h"

namespace game {

struct PlayerHelp {
  bool Bomb = false;
  bool Book = false;
  bool Deck = false;
  bool FirstMistake = false;
  bool GoldenSkull = false;
  bool HammerRock = false;
  bool HelpLowerHigherCard = false;
  bool KeyLock = false;
  bool Rocket = false;
  bool Task1 = false;
  bool Task2 = false;
  bool Vine = false;
  bool WaterFire = false;
  ENG_RECORD(PlayerHelp, Bomb, Book, Deck, FirstMistake, GoldenSkull, HammerRock, HelpLowerHigherCard, KeyLock, Rocket,
             Task1, Task2, Vine, WaterFire);
};

}  // namespace game
