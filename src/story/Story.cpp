#include "story/Story.h"

#include "core/Main.h"
#include "engine/util/SeamCatalog.h"
#include "story/MapDialog.h"
#include "story/StorySteps.h"
#include "ui/LoadingScreen.h"

namespace game {
namespace {

[[maybe_unused]] const bool kReal = eng::SeamCatalog::AddReal<StoryScript>("Story");

}  // namespace

bool Story::StartDueStep() {
  Player* player = Main::main ? Main::main->player() : nullptr;
  MapDialog* panel = MapDialog::instance;
  if (!player || !panel) return false;
  panel->Achievements = achievements;
  const DueStory due = StorySteps::NextDue(player->SaveData);
  if (due.Step) {
    panel->Show(due.Step->Tag, due.Step->Entries);
    return true;
  }
  if (due.PickUp) {
    // Recorded at once: the flight opens no dialog, so a second pick-up of
    // the same level follows on the next fixed step.
    player->SaveData.PlayerDialog.Dialogs.push_back(due.PickUp->Key);
    panel->ItemFoundToBook(due.PickUp->Ingredient);
    return true;
  }
  if (due.Ending) {
    player->SaveData.SetActiveLevel(1);
    player->SaveData.Ending = true;
    Main::main->Save();
    LoadingScreen::LoadLevel(StorySteps::kEndingScene);
    return true;
  }
  return false;
}

}  // namespace game
