/*
 * Builds the HUD's task board and registers the template for one of its rows. The frame object
 * carries the clip mask, its own canvas and the BoardTasks component, and the fields of that
 * component are then pointed at the label, panel and glow as they are made. Rows are not made with
 * the board: they come from the prefab registered under BoardTask::kPrefab, so that registration
 * has to happen before a row is asked for.
 */
#include "scenes/LevelTaskBoard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Scene.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "play/BoardTask.h"
#include "play/BoardTasks.h"
#include "scenes/LevelHudParts.h"
#include "scenes/Widgets.h"

namespace game {

using namespace hud;

namespace {

constexpr float kTopLine = 44;
constexpr float kRowFont = 15;
constexpr int kOpenRows = 4;

}  // namespace

BoardTasks* BuildTaskBoard(eng::Scene& scene, eng::Transform& hudRoot, HintDialog* hint) {
  // Under the gold counter, growing downwards from its top edge.
  eng::Image* frame =
      Sliced(scene, hudRoot, "BoardTasks", "task_board", {0, 1}, {12, -76}, {BoardTasks::kWidth, kTopLine}, true);
  eng::GameObject& object = frame->gameObject();
  // The frame starts exactly kTopLine high and the panel hangs from that same depth, so at the
  // closed height the mask hides the panel entirely.
  object.AddComponent<eng::RectMask2D>();
  auto* canvas = object.AddComponent<eng::Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingLayer = eng::SortingLayers::kCanvasMain;
  auto* board = object.AddComponent<BoardTasks>();
  board->Board = &eng::RectTransform::Of(object);
  board->Canvas = canvas;
  board->MinSize = static_cast<int>(kTopLine);
  board->hint = hint;
  eng::Transform& t = object.transform();

  // The 52 taken off the width is the left inset of 12 plus the toggle's 32 and its margin of 8,
  // so the label ends where the arrow begins.
  board->labelTop = Label(scene, t, "labelTop", {0, 1}, {12, -4}, {BoardTasks::kWidth - 52, 36}, 22, kTitleFont, kPaper,
                          eng::TextAnchor::MiddleLeft);
  eng::Button* toggle = MakeButton(scene, t, "btTasks", "task_arrow", "", {1, 1}, {-8, -6}, {32, 32});
  toggle->onClick.AddPersistentListener([board] { board->OpenClose(); }, "BoardTasks.OpenClose");

  eng::GameObject* panel =
      Node(scene, t, "Panel", {0.5f, 1}, {0, -kTopLine}, {BoardTasks::kWidth, BoardTasks::kRowHeight * kOpenRows});
  panel->AddComponent<eng::CanvasGroup>();
  board->Panel = panel;

  // Parented to the HUD root, because the frame's mask would cut it off. It reaches 20 units past
  // the closed frame on each side: x is 12 - 20 = -8, y is -76 + 20 = -56, and both sizes grow by
  // 40.
  eng::Image* glow =
      Picture(scene, hudRoot, "TasksGlow", "task_glow", {0, 1}, {-8, -56}, {BoardTasks::kWidth + 40, kTopLine + 40});
  board->Glow = &glow->gameObject();
  return board;
}

void RegisterTaskBoardPrefabs(eng::PrefabRegistry& prefabs) {
  prefabs.Register(BoardTask::kPrefab, [](eng::Scene& scene, eng::Transform* parent) {
    eng::GameObject* row = scene.CreateObject("BoardTask", parent);
    eng::RectTransform::Of(*row).SetFixed({0.5f, 1}, {0, 0}, {BoardTasks::kWidth - 16, BoardTasks::kRowHeight});
    Picture(scene, row->transform(), "bullet", "task_bullet", {0, 0.5f}, {4, 0}, {14, 14});
    eng::Text* label = Label(scene, row->transform(), "label", {0, 0.5f}, {24, 0},
                             {BoardTasks::kWidth - 44, BoardTasks::kRowHeight - 4}, kRowFont, style::kBodyFont, kPaper,
                             eng::TextAnchor::MiddleLeft);
    // The maximum equals the normal size, so automatic sizing can shrink a long task to fit but
    // cannot enlarge a short one.
    label->SetAutoSize(true);
    label->SetAutoSizeMax(kRowFont);
    row->AddComponent<BoardTask>()->label = label;
    return row;
  });
}

}  // namespace game
