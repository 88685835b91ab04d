/*
 * Looks up a level's round entries by key, creating missing ones, and derives its star thresholds
 * from the card total.
 */
#include "table/CardBoardConfig.h"

namespace game {

CardBoardInfo& CardBoardConfig::GetLevel(const std::string& _LevelName) {
  for (CardBoardInfo& info : Levels)
    if (info.Level == _LevelName) return info;
  // Growing Levels can move its entries, so references from earlier calls may dangle.
  Levels.push_back(CardBoardInfo{0, _LevelName});
  return Levels.back();
}

void CardBoardConfig::CalculateStarsScore() {
  const double base = static_cast<double>(TotalCards) * 100.0;
  Score1Star = static_cast<int32_t>(base);
  Score2Star = static_cast<int32_t>(base * 1.2);
  Score3Star = static_cast<int32_t>(base * 1.35);
}

}  // namespace game
