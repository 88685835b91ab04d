#pragma once
// The task board as the task-board hints see it: its rectangle, its state,
// opening or closing it and switching its own button.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "play/TaskBoardHighlight.h"

namespace eng {
class Button;
}

namespace game {

class BoardTasks;

class BoardTasksHighlight : public eng::Component, public TaskBoardHighlight {
 public:
  eng::Ref<BoardTasks> Tasks;
  eng::Ref<eng::Button> Toggler;

  eng::Transform& BoardTransform() override;
  bool IsOpen() const override;
  void Toggle() override;
  void SetButtonEnabled(bool enabled) override;
};

}  // namespace game
