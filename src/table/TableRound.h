#pragma once
// Plays the rounds of one level on the card table while the level scene has
// no level controller of its own: loads and deals round "", shuffles the
// stock, loads the next round when the table is cleared and marks the level
// completed after the last one.

#include <string>

#include "engine/core/Component.h"

namespace game {

class CardBoard;

class TableRound : public eng::Component {
 public:
  static constexpr const char* kRoundLetters[] = {"", "b", "c", "d", "e"};

  CardBoard* Board = nullptr;
  int LevelNumber = 1;

  bool Completed() const { return completed_; }
  int RoundIndex() const { return round_; }

  void Start() override;
  void FixedUpdate() override;

 private:
  bool DealRound(int index, bool first);

  int round_ = 0;
  bool completed_ = false;
};

}  // namespace game
