#pragma once
// The level's objectives: made when the level starts, checked when the
// table is cleared; the level is only completed when all are done.

namespace game {

class LevelTasks {
 public:
  virtual ~LevelTasks() = default;
  virtual void CreateTasks() = 0;
  virtual void CheckTasks() = 0;
  virtual bool AllCompleted() const = 0;
  // One was completed less than 3 s ago: its display is still moving.
  virtual bool NeedWait() const = 0;
  // The cheat that skips a level.
  virtual void CompleteAll() = 0;
};

}  // namespace game
