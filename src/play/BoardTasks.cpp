/*
 * Builds the level's objective rows from the table's settings and shows them on a board that
 * slides open and shut. CreateTasks makes the rows through BoardTask::NewTask, which adds them to
 * BoardTasksList and has them laid out; the level then queries that list for completion. A row
 * that completes calls back into GlowNow for the flash and the points. isOpen is flipped before
 * the resize starts, so it gives the state being moved to, not the size on screen.
 */
#include "play/BoardTasks.h"

#include <algorithm>

#include "engine/animate/TweenShortcuts.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "play/BoardTask.h"
#include "play/ScoreBonusText.h"
#include "table/CardBoard.h"
#include "table/HintDialog.h"

namespace game {

BoardTasks* BoardTasks::instance = nullptr;

void BoardTasks::Awake() {
  instance = this;
  isOpen = false;
  if (Board) Board->SetSizeDelta({kWidth, static_cast<float>(MinSize)});
  ShowRows(false);
  if (Glow) Glow->transform().SetLocalScale({0, 0, 1});
}

void BoardTasks::OnDestroy() {
  // Cleared only if it still points here, so a board that has since taken over the instance is
  // left in place.
  if (instance == this) instance = nullptr;
}

void BoardTasks::CreateTasks() {
  const CardBoard* board = CardBoard::instance;
  if (!board) return;
  const CardBoardTasks& t = board->Config.Tasks;
  // The order of this table is the order of the rows and of the top line. Switches become 1 or 0
  // so that one test, setting > 0, covers them and the counts. Rows are appended without clearing
  // the list, so this is meant to run once per board.
  const std::pair<int, TaskType> counted[] = {
      {t.CardsInARow, TaskType::CardsInaRow},
      {t.CardsInARowAscending, TaskType::CardsInaRowAscending},
      {t.CardsInARowDescending, TaskType::CardsInaRowDescending},
      {t.ClubsInaRow, TaskType::ClubsInaRow},
      {t.HeartsInaRow, TaskType::HeartsInaRow},
      {t.SpadesInaRow, TaskType::SpadesInaRow},
      {t.DiamondsInaRow, TaskType::DiamondsInaRow},
      {t.BlackCardsInaRow, TaskType::BlackCardsInaRow},
      {t.RedCardsInaRow, TaskType::RedCardsInaRow},
      {t.NoErrors ? 1 : 0, TaskType::NoMistakes},
      {t.NoClubsInaRow, TaskType::NoClubs},
      {t.NoHeartsInaRow, TaskType::NoHearts},
      {t.NoSpadesInaRow, TaskType::NoSpades},
      {t.NoDiamondsInaRow, TaskType::NoDiamonds},
      {t.NoFacedCardsInaRow, TaskType::NoFacedCards},
      {t.FacedCardsInaRow, TaskType::FacedCards},
      {t.MinScore, TaskType::MinPoints},
      {t.AlterningColorsInaRow, TaskType::AlternatingColors},
      {t.ClearAllCards ? 1 : 0, TaskType::ClearAllCards},
  };
  for (const auto& [setting, type] : counted)
    if (setting > 0) BoardTask::NewTask(type);
  UpdateTopLine();
}

void BoardTasks::CheckTasks() {
  // Walks a copy of the list, so a change to the list during a check cannot invalidate the loop.
  for (const eng::Ref<BoardTask>& task : std::vector<eng::Ref<BoardTask>>(BoardTasksList))
    if (task) task->CheckTask();
}

bool BoardTasks::AllCompleted() const {
  // Dead references count as done, and an empty list gives true.
  return std::all_of(BoardTasksList.begin(), BoardTasksList.end(),
                     [](const eng::Ref<BoardTask>& task) { return !task || task->Completed(); });
}

bool BoardTasks::NeedWait() const {
  return std::any_of(BoardTasksList.begin(), BoardTasksList.end(), [](const eng::Ref<BoardTask>& task) {
    // A row not yet completed has a tick count of 0, so it also makes this true. The wait ends
    // once every live row has been complete for 3 seconds.
    return task && task->CompletedTickCount < kWaitAfterCompletion;
  });
}

void BoardTasks::CompleteAll() {
  for (const eng::Ref<BoardTask>& task : BoardTasksList)
    if (task) task->SetCompleted(true);
}

void BoardTasks::OpenClose() {
  if (hint && hint->Open()) hint->Close();
  isOpen = !isOpen;
  // The rows show while the board opens and hide once it has closed.
  if (isOpen) ShowRows(true);
  if (!Board) return;
  // Drops a resize still under way, so quick toggles do not leave two tweens pulling the height in
  // opposite directions.
  engine().tweens().Kill(eng::TweenKey(*Board));
  const float height = static_cast<float>(isOpen ? MaxSize : MinSize);
  eng::Tween size = eng::DOSizeDelta(*Board, {kWidth, height}, kOpenSeconds);
  if (isOpen) {
    size.SetEase(eng::Ease::OutBounce);
  } else {
    eng::Ref<BoardTasks> self(this);
    size.SetEase(eng::Ease::InBack).OnComplete([self] {
      // Tests isOpen again when the shrink ends, so rows are not hidden on a board that has been
      // reopened.
      if (self && !self->isOpen) self->ShowRows(false);
    });
  }
}

void BoardTasks::GlowNow() {
  if (!Glow) return;
  // Each completion has its own shrink, so two at once pay twice.
  eng::Transform& t = Glow->transform();
  Glow->SetActive(true);
  t.SetLocalScale({1, 1, 1});
  eng::Ref<eng::GameObject> glow(Glow.get());
  // The flash holds full size for 2 seconds, and the points are tied to the start of the shrink
  // rather than to the completion itself.
  eng::DOScale(t, eng::Vec3{0, 0, 1}, kGlowShrinkSeconds).SetDelay(kGlowHold).OnStart([glow] {
    if (glow) ScoreBonusText::Spawn(kGlowPoints, glow->transform().position());
  });
}

void BoardTasks::ShowRows(bool shown) {
  if (!Panel) return;
  if (auto* group = Panel->GetComponent<eng::CanvasGroup>()) group->SetAlpha(shown ? 1.0f : 0.0f);
}

void BoardTasks::LayOutRows() {
  // Open, the board fits its rows.
  MaxSize = MinSize + static_cast<int>(kRowHeight * static_cast<float>(BoardTasksList.size()) + kRowsPadding);
  for (size_t i = 0; i < BoardTasksList.size(); ++i) {
    if (!BoardTasksList[i]) continue;
    eng::RectTransform::Of(BoardTasksList[i]->gameObject())
        .SetFixed({0.5f, 1}, {0, -kRowHeight * static_cast<float>(i)}, {kWidth - 16, kRowHeight});
  }
}

void BoardTasks::FixedUpdate() {
  if (Canvas) Canvas->sortingOrder = isOpen ? kOpenOrder : 0;
  UpdateTopLine();
}

// Shows the first row that is unfinished or was completed less than 2 seconds ago, the latter
// underlined. A later row that completes while an earlier one is open therefore does not appear
// here. When no row qualifies, the label keeps its last text.
void BoardTasks::UpdateTopLine() {
  if (!labelTop) return;
  for (const eng::Ref<BoardTask>& task : BoardTasksList) {
    if (!task) continue;
    if (!task->Completed()) {
      labelTop->SetText(task->Text);
      return;
    }
    if (task->CompletedTickCount < kTopLineHold) {
      labelTop->SetText("<u>" + task->Text + "</u>");
      return;
    }
  }
}

}  // namespace game
