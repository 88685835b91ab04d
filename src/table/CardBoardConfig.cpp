/*
 * Searches linearly for an exact key; the returned reference is valid only until Levels next
 * grows.
 */
#include "table/CardBoardConfig.h"

namespace game {

CardBoardInfo& CardBoardConfig::GetLevel(const std::string& _LevelName) {
  for (CardBoardInfo& info : Levels)
    if (info.Level == _LevelName) return info;
  Levels.push_back(CardBoardInfo{0, _LevelName});
  return Levels.back();
}

}  // namespace game
