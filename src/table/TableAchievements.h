#pragma once
// The achievements the table's plays earn, by id ("achiev_02").

#include <string>

namespace game {

class TableAchievements {
 public:
  virtual ~TableAchievements() = default;
  virtual void SetDone(const std::string& id) = 0;
  virtual void Add(const std::string& id, int amount) = 0;
};

}  // namespace game
