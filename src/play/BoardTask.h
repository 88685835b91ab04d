#pragma once
// One row of the task board: an objective of the level, checked every fixed
// step against the table's statistics, with its short text (the board's top
// line) and its full text (the row, and the result dialogs). Completion is
// permanent: a run only has to be reached once.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "play/TaskType.h"

namespace eng {
class Text;
}

namespace game {

class CoardBoardStatistics;

class BoardTask : public eng::Component {
 public:
  static constexpr const char* kPrefab = "Prefabs/Level/BoardTask";
  static constexpr const char* kCompletedSound = "Objective Completed Jingle";
  static constexpr int kRefreshFrames = 30;

  game::TaskType TaskType = game::TaskType::ClearAllCards;
  eng::Ref<eng::Text> label;
  std::string Text;
  std::string TextFull;
  // Seconds since completion; grows only while completed.
  float CompletedTickCount = 0;

  // A new row under the board's panel, appended to the board's list.
  static BoardTask* NewTask(game::TaskType _task);

  bool Completed() const { return _completed; }
  // Completing a row not yet completed plays the jingle and flashes the board.
  void SetCompleted(bool value);

  void Configure();
  void CheckTask();
  // The statistic a counted kind is measured on, as it stands in `stats`.
  static int CounterIn(game::TaskType type, const CoardBoardStatistics& stats);

  void Update() override;
  void FixedUpdate() override;

 private:
  // The setting's target and the statistic's live value of a counted kind.
  int Target() const;
  int Counter() const;

  bool _completed = false;
  int frames_ = 0;
};

}  // namespace game
