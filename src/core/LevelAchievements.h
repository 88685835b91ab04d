#pragma once
// What a played level counts towards the achievements.

#include <string>

namespace game {

class LevelAchievements {
 public:
  virtual ~LevelAchievements() = default;
  // One more level played in a row.
  virtual void AddLevelInaRow() = 0;
  // The achievement tied to a found item ("ingred_02").
  virtual void ItemFound(const std::string& item) = 0;
};

}  // namespace game
