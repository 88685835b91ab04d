#pragma once
// The kinds of level objective, in the order of their text terms: kind n
// reads "task<n+1>" on the board's top line and "task<n+1>_full" in its row.

#include <string>

namespace game {

enum class TaskType {
  ClearAllCards = 0,
  CardsInaRow = 1,
  CardsInaRowAscending = 2,
  CardsInaRowDescending = 3,
  ClubsInaRow = 4,
  HeartsInaRow = 5,
  SpadesInaRow = 6,
  DiamondsInaRow = 7,
  BlackCardsInaRow = 8,
  RedCardsInaRow = 9,
  NoMistakes = 10,
  NoClubs = 11,
  NoHearts = 12,
  NoSpades = 13,
  NoDiamonds = 14,
  NoFacedCards = 15,
  FacedCards = 16,
  MinPoints = 17,
  AlternatingColors = 18,
};

// The short text's term of a kind ("task1" ... "task19"); the full text adds "_full".
inline std::string TaskTerm(TaskType type) { return "task" + std::to_string(static_cast<int>(type) + 1); }

}  // namespace game
