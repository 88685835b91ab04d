/*
 * Keeps achievement progress in the list held by Main::main's save and announces completions.
 * Progress arrives through SetQtde, which sets a count, or Add, which raises it; both find the
 * record by name through GetAchievementSave. CheckAchievementsCompleted recomputes the counts that
 * follow from the player's save, then walks the list for a pending banner. StartAchievements has
 * to run before progress is counted, because it gives new records their proper targets.
 */
#include "ui/Achievements.h"

#include <algorithm>

#include "core/Main.h"
#include "core/Player.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/util/SeamCatalog.h"
#include "table/AchievementNames.h"
#include "ui/Dialogs.h"
#include "ui/formAchievementUnlocked.h"
#include "ui/formAchievements.h"

namespace game {
namespace {

// Initialising these constants registers the class under each of its four interfaces; the values
// themselves are not read.
[[maybe_unused]] const bool kRealTable = eng::SeamCatalog::AddReal<TableAchievements>("Achievements");
[[maybe_unused]] const bool kRealLevel = eng::SeamCatalog::AddReal<LevelAchievements>("Achievements");
[[maybe_unused]] const bool kRealPanel = eng::SeamCatalog::AddReal<AchievementPanel>("Achievements");
[[maybe_unused]] const bool kRealRoot = eng::SeamCatalog::AddReal<RootAchievements>("Achievements");

constexpr int kThreeStarLevelsLast = 10;
constexpr int kAllIngredients = 20;

std::vector<AchievementSave>* Records() { return Main::main ? &Main::main->SaveData.AchievementsList : nullptr; }

formAchievementUnlocked* Banner(Main& root) {
  return root.formAchievementUnlocked ? root.formAchievementUnlocked->GetComponent<formAchievementUnlocked>() : nullptr;
}

}  // namespace

AchievementSave& Achievements::GetAchievementSave(std::vector<AchievementSave>& list, const std::string& Name,
                                                  int QtdeMax) {
  // A list of 116 keeps its last 58; one of exactly 58 is left alone.
  if (list.size() > kMaxRecords) list.erase(list.begin(), list.begin() + kMaxRecords);
  auto found = std::find_if(list.begin(), list.end(), [&](const AchievementSave& a) { return a.Name == Name; });
  if (found != list.end()) return *found;
  // Appending may move the vector's storage, so references returned earlier must not be used after
  // this.
  AchievementSave& made = list.emplace_back();
  made.Name = Name;
  // QtdeMax matters just here: a record already in the list keeps its own target.
  made.QtdeMax = QtdeMax;
  return made;
}

void Achievements::StartAchievements(std::vector<AchievementSave>& list) {
  // Numbers start at 1 and kTargets at index 0, hence the - 1.
  for (int number = 1; number <= achievements::kCount; ++number)
    GetAchievementSave(list, achievements::Name(number), achievements::kTargets[number - 1]);
}

void Achievements::StartAchievements() {
  if (std::vector<AchievementSave>* list = Records()) StartAchievements(*list);
}

bool Achievements::Banners(const Main& root) { return root.Config.Publisher != Publisher::DesktopPortal; }

void Achievements::SetQtde(const std::string& name, int qtde) {
  std::vector<AchievementSave>* list = Records();
  if (!list) {
    eng::Log::Warning("Achievements: no save to count " + name + " in");
    return;
  }
  // A non-null list implies that Main::main is set. The 1 is the target if the record has to be
  // made here.
  GetAchievementSave(*list, name, 1).SetQtde(qtde, Banners(*Main::main));
}

void Achievements::PlusOne(const std::string& name) { Add(name, 1); }

void Achievements::Add(const std::string& id, int amount) {
  std::vector<AchievementSave>* list = Records();
  if (!list) {
    eng::Log::Warning("Achievements: no save to count " + id + " in");
    return;
  }
  AchievementSave& record = GetAchievementSave(*list, id, 1);
  record.SetQtde(record.Qtde + amount, Banners(*Main::main));
}

void Achievements::ItemFound(const std::string& item) {
  // Items without an achievement give an empty name and count nothing.
  const std::string_view name = achievements::ForItem(item);
  if (!name.empty()) PlusOne(std::string(name));
}

void Achievements::Recompute(Main& root) {
  Player* player = root.player();
  if (!player) return;
  const PlayerSaveData& save = player->SaveData;
  int threeStars = 0;
  // Only levels 1 to 10 count here; one with no saved progress adds nothing.
  for (int level = 1; level <= kThreeStarLevelsLast; ++level)
    if (const LevelProgress* progress = save.FindLevel(level); progress && progress->Stars == 3) ++threeStars;
  SetQtde(achievements::kThreeStarLevels, threeStars);
  SetQtde(achievements::kStars150, save.TotalStars());
  SetQtde(achievements::kStars300, save.TotalStars());
  SetQtde(achievements::kLevelsInaRow, LevelsInaRow);
  // UnlockedLevel 1 gives 0, and 8 gives 7.
  SetQtde(achievements::kLevelsUnlocked, save.UnlockedLevel - 1);
  // After the ending the count is fixed at 20, whatever the save's total.
  SetQtde(achievements::kIngredients, save.Ending ? kAllIngredients : save.TotalIngredientsFound());
}

void Achievements::CheckAchievementsCompleted() {
  Main* root = Main::main;
  if (!root) return;
  Recompute(*root);
  const bool banners = Banners(*root);
  formAchievementUnlocked* banner = Banner(*root);
  for (AchievementSave& record : root->SaveData.AchievementsList) {
    // Passes the count it already has, so a record at its target is completed without new
    // progress.
    record.SetQtde(record.Qtde, banners);
    if (!record.NeedShowAchievementUnlocked) continue;
    // The flag stays set when something is in the way or no banner exists, so a later check tries
    // again. Either way the walk stops at this record: three pending records need at least three
    // checks.
    if (root->IsUiBlocked() || !Dialogs::Modals.empty() || !banner || banner->Showing()) return;
    record.NeedShowAchievementUnlocked = false;
    banner->Show(record);
    return;
  }
}

bool Achievements::HaveJustCompleted() {
  const std::vector<AchievementSave>* list = Records();
  return list && std::any_of(list->begin(), list->end(), [](const AchievementSave& a) { return a.JustCompleted; });
}

void Achievements::DisableJustCompleted() {
  if (std::vector<AchievementSave>* list = Records())
    for (AchievementSave& record : *list) record.JustCompleted = false;
}

void Achievements::Show() {
  Main* root = Main::main;
  formAchievements* screen =
      root && root->formAchievements ? root->formAchievements->GetComponent<formAchievements>() : nullptr;
  if (!screen) {
    eng::Log::Warning("Achievements: no achievements screen to show");
    return;
  }
  screen->ShowAchievements();
}

}  // namespace game
