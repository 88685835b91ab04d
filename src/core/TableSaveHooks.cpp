/*
 * Installs callbacks in the shared table hooks that find the save data anew at each call. Found
 * items, power-ups, undo boosters and the hint flag need an active profile, while language and
 * card designs need just the root record. When theirs is missing, the callbacks fall back to the
 * values held in the hooks object.
 */
#include "core/TableSaveHooks.h"

#include <memory>
#include <utility>

#include "table/TableHooks.h"

namespace game {

void TableSaveHooks::Connect(std::function<SaveData*()> source) {
  auto get = std::make_shared<std::function<SaveData*()>>(std::move(source));
  const auto profile = [get]() -> PlayerSaveData* {
    SaveData* data = (*get) ? (*get)() : nullptr;
    Player* active = data ? data->ActivePlayer() : nullptr;
    return active ? &active->SaveData : nullptr;
  };
  TableHooks& hooks = TableHooks::Get();
  hooks.HasFoundItem = [profile](const std::string& key) {
    if (const PlayerSaveData* p = profile()) return p->HasFoundItem(key);
    return TableHooks::Get().foundItems.contains(key);
  };
  // The return type is spelled out because a deduced one would be a copy. The caller's edits
  // therefore reach the profile's own cards, or the table's row when there is no profile.
  hooks.PlayerPowerUps = [profile]() -> std::vector<CardSave>& {
    if (PlayerSaveData* p = profile()) return p->PowerUps;
    return TableHooks::Get().powerUps;
  };
  hooks.UndoBoosters = [profile] {
    const PlayerSaveData* p = profile();
    return p ? p->Boosters.Undo : TableHooks::Get().undoBoosters;
  };
  hooks.FirstMistakeShown = [profile] {
    const PlayerSaveData* p = profile();
    return p ? p->PlayerHelp.FirstMistake : TableHooks::Get().firstMistake;
  };
  hooks.Language = [get] {
    const SaveData* data = (*get) ? (*get)() : nullptr;
    return data ? data->GameLanguage : TableHooks::Get().language;
  };
  hooks.FrontDesign = [get] {
    const SaveData* data = (*get) ? (*get)() : nullptr;
    return data ? data->CardFront : TableHooks::Get().frontDesign;
  };
  hooks.BackDesign = [get] {
    const SaveData* data = (*get) ? (*get)() : nullptr;
    return data ? data->CardDeck : TableHooks::Get().backDesign;
  };
}

}  // namespace game
