/*
 * Ends a failed run and presents the outcome. Show stops play, reports the level and time, has the
 * objectives checked, fills in the rows, title and reason, saves, and then opens the dialog. The
 * rows come from the tasks themselves, while the reason comes from the board's statistics. Retry
 * and BackToMap hand over to Level and do nothing without one.
 */
#include "play/formLevelFailed.h"

#include <string>
#include <vector>

#include "core/Main.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/net/Analytics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/util/Localization.h"
#include "play/BoardTask.h"
#include "play/BoardTasks.h"
#include "play/Level.h"
#include "table/CardBoard.h"
#include "ui/Dialogs.h"

namespace game {
namespace {

// One objective's line: its full text, its ribbon, and its check mark when met.
void ShowObjective(const BoardTask* task, eng::Text* title, eng::Image* ribbon, eng::GameObject* check) {
  // A missing task only hides the ribbon; the title and check mark are left as they were.
  if (ribbon) ribbon->gameObject().SetActive(task != nullptr);
  if (!task) return;
  if (title) title->SetText(task->TextFull);
  if (ribbon) ribbon->SetSprite(task->Completed() ? formLevelFailed::kRibbonDone : formLevelFailed::kRibbonMissed);
  if (check) check->SetActive(task->Completed());
}

}  // namespace

// The mistake test comes first, so a broken no-mistakes objective is named even when
// LevelCompleted is set. A level that is completed yet failed missed its goals; without a board
// the end-of-turns term is the fallback.
std::string formLevelFailed::ReasonTerm() {
  const CardBoard* board = CardBoard::instance;
  if (!board) return "failedendturn";
  // A broken no-mistakes objective parks the mistake count below zero.
  if (board->Stats.Mistakes < 0) return "failedmistake";
  return board->Stats.LevelCompleted ? "failedgoals" : "failedendturn";
}

void formLevelFailed::Show() {
  ++Shown;
  Level* level = Level::instance;
  const CardBoard* board = CardBoard::instance;
  if (level) level->Playing = false;
  const Player* player = Main::main ? Main::main->player() : nullptr;
  if (Char && player) Char->SetSprite(player->SaveData.LastVisibleCharacter);
  if (level && level->analytics())
    level->analytics()->Event("LevelFailed " + std::to_string(level->ActiveLevel()),
                              {{"time", std::to_string(static_cast<int>(board ? board->PlayingTickCount : 0))}});

  BoardTasks* tasks = BoardTasks::instance;
  std::vector<const BoardTask*> rows;
  if (tasks) {
    // Checked before the rows are drawn, because ShowObjective asks each task whether it is
    // completed.
    tasks->CheckTasks();
    // Empty entries are dropped, so the rows close up: a list of null, A, B shows A first and B
    // second.
    for (const eng::Ref<BoardTask>& task : tasks->BoardTasksList)
      if (task) rows.push_back(task.get());
  }
  engine().audio().Play(kJingle);
  ShowObjective(rows.empty() ? nullptr : rows[0], Title1.get(), Objective1Sprite.get(), Objective1Check.get());
  ShowObjective(rows.size() < 2 ? nullptr : rows[1], Title2.get(), Objective2Sprite.get(), Objective2Check.get());

  const eng::Localization& texts = engine().localization();
  if (labelTitle) labelTitle->SetText(texts.Format("levelfailed", level ? level->ActiveLevel() : 1));
  if (labelReason) labelReason->SetText(texts.GetTranslation(ReasonTerm()));
  // Saved before the dialog opens, so the save does not depend on which button the player picks.
  if (Main::main) Main::main->Save();
  Dialogs::ShowDialog(*this);
}

void formLevelFailed::Retry() {
  if (Level::instance) Level::instance->RestartLevel();
}

void formLevelFailed::BackToMap() {
  if (Level::instance) Level::instance->Map();
}

}  // namespace game
