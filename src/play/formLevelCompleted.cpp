/*
 * Handles the end of a completed level in two steps. Show captures the cards left and the time
 * played, reports the result, fills in the texts and opens the dialog. ShowRoutine then waits and
 * calls StartShowStars, which passes the captured values to Player::NextLevel and schedules the
 * star pops. The star total is not captured but read from the board again at each step.
 */
#include "play/formLevelCompleted.h"

#include <string>

#include "core/Main.h"
#include "engine/animate/TweenShortcuts.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/net/Analytics.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/util/Localization.h"
#include "play/BoardTask.h"
#include "play/BoardTasks.h"
#include "play/Level.h"
#include "play/PlayLog.h"
#include "table/CardBoard.h"
#include "ui/Dialogs.h"

namespace game {
namespace {

Player* ActivePlayer() { return Main::main ? Main::main->player() : nullptr; }

// Gives null for a missing task list, an index past its end or an empty entry, so callers need a
// single test.
const BoardTask* Objective(size_t index) {
  const BoardTasks* tasks = BoardTasks::instance;
  if (!tasks || index >= tasks->BoardTasksList.size()) return nullptr;
  return tasks->BoardTasksList[index].get();
}

}  // namespace

void formLevelCompleted::Show(int cartasNaMesa) {
  ++Shown;
  cardsLeft_ = cartasNaMesa;
  Level* level = Level::instance;
  CardBoard* board = CardBoard::instance;
  // The run ends here; the clock of the table runs on behind the dialog.
  secondsPlayed_ = board ? board->PlayingTickCount : 0.0f;
#ifndef NDEBUG
  // Log writes secondsPlayed_, so it must come after the assignment above.
  Log();
#endif
  const Player* player = ActivePlayer();
  if (Char && player) Char->SetSprite(player->SaveData.LastVisibleCharacter);
  const int stars = board ? board->Stats.TotalStars : 0;
  const int score = board ? board->Stats.Score : 0;
  const int levelNumber = level ? level->ActiveLevel() : 1;
  // Time goes out in whole seconds, cut rather than rounded: 93.7 is sent as 93. Without a
  // profile, gold is sent as 0.
  if (level && level->analytics())
    level->analytics()->Event("LevelCompleted " + std::to_string(levelNumber),
                              {{"time", std::to_string(static_cast<int>(secondsPlayed_))},
                               {"stars", std::to_string(stars)},
                               {"score", std::to_string(score)},
                               {"gold", std::to_string(player ? player->SaveData.Gold : 0)}});

  const BoardTask* first = Objective(0);
  const BoardTask* second = Objective(1);
  if (labelObjective1) labelObjective1->SetText(first ? first->TextFull : std::string());
  if (second && labelObjective2) labelObjective2->SetText(second->TextFull);
  // With one objective the second label keeps its old text, so hiding the holder is what keeps it
  // off the screen.
  if (Objective2Holder) Objective2Holder->SetActive(second != nullptr);
  const eng::Localization& texts = engine().localization();
  if (TitleText) TitleText->SetText(texts.Format("levelcompleted", levelNumber));

  if (board) board->SavePowerUps();
  if (level) level->HideHud(false);
  Dialogs::ShowDialog(*this, kOpenDelay, ShowDialogEffect::Fade);
  engine().audio().Play(kJingle);
  StartRoutine(ShowRoutine());
}

eng::Routine formLevelCompleted::ShowRoutine() {
  co_await eng::Wait(kStarsAfter);
  StartShowStars();
}

void formLevelCompleted::StartShowStars() {
  // Zero scale hides the stars and gives GrowStar its starting point; stars that were not earned
  // stay at zero.
  for (eng::Image* star : {Star1.get(), Star2.get(), Star3.get()})
    if (star) star->transform().SetLocalScale({0, 0, 1});
  const CardBoard* board = CardBoard::instance;
  // Uses the time taken in Show, because the board's clock has moved on during the wait.
  if (Player* player = ActivePlayer())
    player->NextLevel(cardsLeft_, secondsPlayed_, board ? board->Stats.TotalStars : 0);
  ShowStars(kFirstStarDelay);
}

void formLevelCompleted::GrowStar(eng::Image* star, float delay, const char* sound, float volume) {
  // The sound gets the same delay as the growth so the two start together, and it plays even when
  // the image is missing.
  engine().audio().Play(sound, volume, delay);
  if (!star) return;
  eng::DOScale(star->transform(), 1.0f, kStarGrowSeconds).SetDelay(delay).SetEase(eng::Ease::OutBounce);
}

// Three stars start 1.6, 2.1 and 2.6 s after this call. The 0.5 s step equals the growth time, so
// each star starts as the one before it settles.
void formLevelCompleted::ShowStars(float _Delay) {
  const int stars = CardBoard::instance ? CardBoard::instance->Stats.TotalStars : 0;
  if (stars >= 1) GrowStar(Star1.get(), _Delay, "1Star", 1);
  if (stars >= 2) GrowStar(Star2.get(), _Delay + kStarStep, "2Star", 1);
  if (stars >= 3) GrowStar(Star3.get(), _Delay + 2 * kStarStep, "3Star", kThirdStarVolume);
}

void formLevelCompleted::Log() {
  const CardBoard* board = CardBoard::instance;
  const Player* player = ActivePlayer();
  // The entry needs the board for its counts, the profile for its names and Main for the folder;
  // lacking one of them, nothing is written.
  if (!board || !player || !Main::main) return;
  PlayLog::Entry entry;
  entry.user = player->SaveData.Name;
  entry.chapter = player->SaveData.ActiveChapter;
  entry.level = player->SaveData.ActiveLevel;
  entry.levelFileName = player->SaveData.ActiveLevelFileName;
  entry.seconds = secondsPlayed_;
  entry.tableCards = static_cast<int>(board->Mesa.size());
  entry.stockCards = static_cast<int>(board->Deck.size());
  entry.wasteCards = static_cast<int>(board->DeckVirado.size());
  entry.stars = board->Stats.TotalStars;
  PlayLog::Append(Main::main->SaveFolder, entry);
}

void formLevelCompleted::Continue() {
  if (Level::instance) Level::instance->Map();
}

}  // namespace game
