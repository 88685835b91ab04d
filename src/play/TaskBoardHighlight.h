#pragma once
// What the task-board hints need from the level's task board: where it is,
// whether it is open, opening or closing it, and its own button. The board
// sets LevelHelp::TaskBoard when it is built; without one those hints wait.

namespace eng {
class Transform;
}

namespace game {

class TaskBoardHighlight {
 public:
  virtual ~TaskBoardHighlight() = default;
  virtual eng::Transform& BoardTransform() = 0;
  virtual bool IsOpen() const = 0;
  virtual void Toggle() = 0;
  virtual void SetButtonEnabled(bool enabled) = 0;
};

}  // namespace game
