/*
 * Creates the rows of the task board and decides when each objective is met. Target reads the goal
 * from the table's settings and Counter the matching live statistic; CheckTask compares them each
 * fixed step and latches completion through SetCompleted. Configure turns the same two numbers
 * into the row's texts, which Update rebuilds at intervals. The time Update adds up after
 * completion is what BoardTasks uses to hold its top line and to delay the end of the level.
 */
#include "play/BoardTask.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "engine/util/Localization.h"
#include "play/BoardTasks.h"
#include "play/Level.h"
#include "play/formMistake.h"
#include "table/CardBoard.h"

namespace game {
namespace {

CardBoard* Board() { return CardBoard::instance; }

}  // namespace

// Returns null when there is no board, no panel or no BoardTask on the prefab's row. The kind is
// set before Configure, which picks the text key and the target from it.
BoardTask* BoardTask::NewTask(game::TaskType _task) {
  BoardTasks* board = BoardTasks::instance;
  if (!board || !board->Panel) return nullptr;
  eng::GameObject* row = board->engine().Instantiate(kPrefab, &board->Panel->transform());
  BoardTask* task = row ? row->GetComponent<BoardTask>() : nullptr;
  if (!task) return nullptr;
  row->transform().SetLocalScale({1, 1, 1});
  task->TaskType = _task;
  task->Configure();
  task->SetCompleted(false);
  // The row must be in the list before LayOutRows runs, because that call takes both the row's
  // position and the board's open height from the list.
  board->BoardTasksList.emplace_back(task);
  board->LayOutRows();
  return task;
}

void BoardTask::SetCompleted(bool value) {
  // Only the change from open to completed plays the sound and flashes the board, so repeated
  // calls with true stay silent. The texts are not rebuilt here.
  if (value && !_completed) {
    engine().audio().Play(kCompletedSound);
    if (BoardTasks::instance) BoardTasks::instance->GlowNow();
  }
  _completed = value;
}

// Each counted kind needs a case here and its counterpart in CounterIn. A kind missing from both
// would compare 0 with 0 in CheckTask and complete at once.
int BoardTask::Target() const {
  const CardBoard* board = Board();
  if (!board) return 0;
  const CardBoardTasks& t = board->Config.Tasks;
  switch (TaskType) {
    case game::TaskType::CardsInaRow:
      return t.CardsInARow;
    case game::TaskType::CardsInaRowAscending:
      return t.CardsInARowAscending;
    case game::TaskType::CardsInaRowDescending:
      return t.CardsInARowDescending;
    case game::TaskType::ClubsInaRow:
      return t.ClubsInaRow;
    case game::TaskType::HeartsInaRow:
      return t.HeartsInaRow;
    case game::TaskType::SpadesInaRow:
      return t.SpadesInaRow;
    case game::TaskType::DiamondsInaRow:
      return t.DiamondsInaRow;
    case game::TaskType::BlackCardsInaRow:
      return t.BlackCardsInaRow;
    case game::TaskType::RedCardsInaRow:
      return t.RedCardsInaRow;
    case game::TaskType::NoClubs:
      return t.NoClubsInaRow;
    case game::TaskType::NoHearts:
      return t.NoHeartsInaRow;
    case game::TaskType::NoSpades:
      return t.NoSpadesInaRow;
    case game::TaskType::NoDiamonds:
      return t.NoDiamondsInaRow;
    case game::TaskType::NoFacedCards:
      return t.NoFacedCardsInaRow;
    case game::TaskType::FacedCards:
      return t.FacedCardsInaRow;
    case game::TaskType::MinPoints:
      return t.MinScore;
    case game::TaskType::AlternatingColors:
      return t.AlterningColorsInaRow;
    // These two have no number to reach; CheckTask decides them from flags in the statistics
    // before its default branch.
    case game::TaskType::ClearAllCards:
    case game::TaskType::NoMistakes:
      return 0;
  }
  return 0;
}

int BoardTask::Counter() const {
  const CardBoard* board = Board();
  return board ? CounterIn(TaskType, board->Stats) : 0;
}

int BoardTask::CounterIn(game::TaskType type, const CoardBoardStatistics& s) {
  switch (type) {
    case game::TaskType::CardsInaRow:
      return s.CardsInARow;
    case game::TaskType::CardsInaRowAscending:
      return s.CardsInARowAscending;
    case game::TaskType::CardsInaRowDescending:
      return s.CardsInARowDescending;
    case game::TaskType::ClubsInaRow:
      return s.ClubsInaRow;
    case game::TaskType::HeartsInaRow:
      return s.HeartsInaRow;
    case game::TaskType::SpadesInaRow:
      return s.SpadesInaRow;
    case game::TaskType::DiamondsInaRow:
      return s.DiamondsInaRow;
    case game::TaskType::BlackCardsInaRow:
      return s.BlackCardsInaRow;
    case game::TaskType::RedCardsInaRow:
      return s.RedCardsInaRow;
    case game::TaskType::NoClubs:
      return s.NoClubsInaRow;
    case game::TaskType::NoHearts:
      return s.NoHeartsInaRow;
    case game::TaskType::NoSpades:
      return s.NoSpadesInaRow;
    case game::TaskType::NoDiamonds:
      return s.NoDiamondsInaRow;
    case game::TaskType::NoFacedCards:
      return s.NoFacedCardsInaRow;
    case game::TaskType::FacedCards:
      return s.FacedCardsInaRow;
    case game::TaskType::MinPoints:
      return s.Score;
    case game::TaskType::AlternatingColors:
      return s.AlterningColorsInaRow;
    case game::TaskType::ClearAllCards:
    case game::TaskType::NoMistakes:
      return 0;
  }
  return 0;
}

// Builds both texts from the translation key of the kind, with "_full" added for the long one.
// Text is read by the board's top line, while TextFull goes to this row's own label.
void BoardTask::Configure() {
  const eng::Localization& texts = engine().localization();
  const std::string term = TaskTerm(TaskType);
  const std::string full = term + "_full";
  const int target = Target();
  if (TaskType == game::TaskType::ClearAllCards || TaskType == game::TaskType::NoMistakes) {
    Text = texts.GetTranslation(term);
    TextFull = texts.GetTranslation(full);
  } else if (TaskType == game::TaskType::MinPoints) {
    // The score is passed live even after completion, so the text can show more than the target.
    const int score = Board() ? Board()->Stats.Score : 0;
    Text = texts.Format(term, target, score);
    TextFull = texts.Format(full, target, score);
  } else {
    // A completed row shows its target as progress, so a statistic that moves on afterwards does
    // not change the text.
    const int progress = _completed ? target : Counter();
    // The short text of CardsInaRow takes progress first, the other counted kinds take the target
    // first. With target 5 and progress 2 the arguments are 2, 5, 5 against 5, 2, 5.
    Text = TaskType == game::TaskType::CardsInaRow ? texts.Format(term, progress, target, target)
                                                   : texts.Format(term, target, progress, target);
    TextFull = texts.Format(full, target, progress, target);
  }
  if (label) {
    label->SetText(_completed ? "<u>" + TextFull + "</u>" : TextFull);
    label->SetAutoSizeMin(label->fontSize());
  }
}

// Runs from this row's FixedUpdate and also from BoardTasks::CheckTasks. The early return for
// completed rows makes the extra calls harmless.
void BoardTask::CheckTask() {
  CardBoard* board = Board();
  if (!board || _completed) return;
  CoardBoardStatistics& stats = board->Stats;
  switch (TaskType) {
    case game::TaskType::ClearAllCards:
      if (stats.LevelCompleted) SetCompleted(true);
      break;
    case game::TaskType::NoMistakes:
      if (stats.Mistakes > 0) {
        // Parked below zero, so the dialog opens once.
        stats.Mistakes = -1;
        if (Level::instance && Level::instance->dialogMistake) Level::instance->dialogMistake->Show();
      }
      if (stats.NoMistakes) SetCompleted(true);
      break;
    default:
      // Reaching the target is enough: with a target of 4, a counter of 3 leaves the row open and
      // 4 completes it.
      if (Counter() >= Target()) SetCompleted(true);
      break;
  }
  // Underlines the row at once instead of at the next refresh. Rows finished through
  // BoardTasks::CompleteAll skip this and change their text in Update, up to 30 frames later.
  if (_completed) Configure();
}

void BoardTask::Update() {
  if (_completed) CompletedTickCount += engine().time().deltaTime;
  // Rebuilds the texts on frames 30, 60, 90 and so on, which keeps translation and formatting out
  // of most frames while progress still looks current.
  if (++frames_ % kRefreshFrames == 0) Configure();
}

void BoardTask::FixedUpdate() { CheckTask(); }

}  // namespace game
