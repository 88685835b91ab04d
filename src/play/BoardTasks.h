#pragma once
// The task board in the HUD: one row per objective of the level, in a fixed
// order, a top line that names the objective being worked on while the board
// is closed, a flash and 600 points for every objective completed, and the
// button that opens and closes it. The level asks it whether every objective
// is done and whether a completion is still being shown.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "play/LevelTasks.h"
#include "play/TaskType.h"

namespace eng {
class Canvas;
class GameObject;
class RectTransform;
class Text;
}  // namespace eng

namespace game {

class BoardTask;
class HintDialog;

class BoardTasks : public eng::Component, public LevelTasks {
 public:
  static constexpr float kWidth = 244;
  static constexpr float kOpenSeconds = 0.5f;
  static constexpr float kTopLineHold = 2.0f;
  static constexpr float kWaitAfterCompletion = 3.0f;
  static constexpr float kGlowHold = 2.0f;
  static constexpr float kGlowShrinkSeconds = 0.2f;
  static constexpr int kGlowPoints = 600;
  static constexpr int kOpenOrder = 100;
  static constexpr float kRowHeight = 58;
  static constexpr float kRowsPadding = 10;

  eng::Ref<eng::RectTransform> Board;
  int MinSize = 44;
  int MaxSize = 230;
  bool isOpen = false;
  // Holds the rows; its canvas group hides them while the board is closed.
  eng::Ref<eng::GameObject> Panel;
  static BoardTasks* instance;
  eng::Ref<eng::Text> labelTop;
  eng::Ref<eng::GameObject> Glow;
  eng::Ref<eng::Canvas> Canvas;
  std::vector<eng::Ref<BoardTask>> BoardTasksList;

  // The hint bubble, closed before the board opens; the scene sets it.
  HintDialog* hint = nullptr;

  // LevelTasks.
  void CreateTasks() override;
  void CheckTasks() override;
  bool AllCompleted() const override;
  bool NeedWait() const override;
  void CompleteAll() override;

  void OpenClose();
  void GlowNow();
  // Places the rows one under another in the panel and sizes the open board to them.
  void LayOutRows();

  void Awake() override;
  void OnDestroy() override;
  void FixedUpdate() override;

 private:
  void UpdateTopLine();
  // The rows are drawn only while the board is open or opening.
  void ShowRows(bool shown);
};

}  // namespace game
