/*
 * Supplies the hooks the table runs with until other code assigns its own. The functions and the
 * data they record live in one shared TableHooks object, and the score, playing state and level
 * come from CardBoard::instance.
 */
#include "table/TableHooks.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "table/CardBoard.h"

namespace game {
namespace {

// The lambdas look the object up through Get() when called instead of capturing `h`, which is a
// local that is gone after the return. Calling Get() while this function runs would re-enter the
// initialisation of the static in Instance().
TableHooks MakeDefaults() {
  TableHooks h;
  h.ScoreBonusTextSpawn = [](int points, eng::Vec3) {
    if (CardBoard* board = CardBoard::instance) board->Stats.Score += points;
  };
  h.SetAchievementDone = [](const std::string& id) {
    TableHooks& self = TableHooks::Get();
    // Marks the achievement with at least 1 but keeps a higher count: a stored 5 stays 5.
    self.achievements[id] = std::max(self.achievements[id], 1);
  };
  h.AddAchievement = [](const std::string& id, int amount) { TableHooks::Get().achievements[id] += amount; };
  h.HasFoundItem = [](const std::string& key) { return TableHooks::Get().foundItems.contains(key); };
  h.PlayerPowerUps = []() -> std::vector<CardSave>& { return TableHooks::Get().powerUps; };
  h.UndoBoosters = [] { return TableHooks::Get().undoBoosters; };
  h.FirstMistakeShown = [] { return TableHooks::Get().firstMistake; };
  h.ShowFirstMistake = [] {
    TableHooks& self = TableHooks::Get();
    self.firstMistake = true;
    ++self.firstMistakeShows;
  };
  h.Language = [] { return TableHooks::Get().language; };
  h.FrontDesign = [] { return TableHooks::Get().frontDesign; };
  h.BackDesign = [] { return TableHooks::Get().backDesign; };
  h.SetBlockedUITickCount = [](float seconds) {
    TableHooks& self = TableHooks::Get();
    // A shorter request can't cut a longer block: 0.5 during a block of 2 leaves 2.
    self.blockedUITickCount = std::max(self.blockedUITickCount, seconds);
  };
  h.IsUiBlocked = [] { return TableHooks::Get().blockedUITickCount > 0; };
  h.LevelPlaying = [] { return CardBoard::instance && CardBoard::instance->Playing; };
  h.ActiveLevel = [] { return CardBoard::instance ? CardBoard::instance->Level : 1; };
  h.ShowRoundLabel = [](const std::string& text) { eng::Log::Info(text); };
  h.HideEndTurnButton = [] {};
  h.PulseStockCounter = [] {};
  h.BoosterActive = [] { return false; };
  h.IsBoosterTarget = [](const Card&) { return false; };
  h.HintDialogOpen = [] { return false; };
  h.CloseHintDialog = [] {};
  h.EditorSelected = [](const Card&) { return false; };
  h.EditorDeselect = [](Card&) {};
  return h;
}

TableHooks& Instance() {
  static TableHooks hooks = MakeDefaults();
  return hooks;
}

}  // namespace

TableHooks& TableHooks::Get() { return Instance(); }

// Replaces the whole object, so recorded achievements, found items, power-ups and settings return
// to their defaults along with the functions.
void TableHooks::Reset() { Instance() = MakeDefaults(); }

void TableHooks::CountDownUiBlock(float seconds) {
  TableHooks& self = Get();
  // Stops at zero, which IsUiBlocked reads as free. Once ownsUiBlock is false the count is left to
  // its new owner.
  if (self.ownsUiBlock && self.blockedUITickCount > 0) self.blockedUITickCount = std::max(0.0f, self.blockedUITickCount - seconds);
}

}  // namespace game
