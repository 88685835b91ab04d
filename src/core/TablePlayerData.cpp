/*
 * Chooses the profile anew on each call, so a change of active player shows at once; nothing moves
 * from the guest to it.
 */
#include "core/TablePlayerData.h"

#include "core/Main.h"
#include "engine/util/SeamCatalog.h"

namespace game {
namespace {
[[maybe_unused]] const bool kReal = eng::SeamCatalog::AddReal<TablePlayer>("TablePlayerData");
}  // namespace

PlayerSaveData& TablePlayerData::Profile() {
  Player* active = Main::main ? Main::main->player() : nullptr;
  return active ? active->SaveData : guest_;
}

// Shares the lookup above.
const PlayerSaveData& TablePlayerData::Profile() const { return const_cast<TablePlayerData*>(this)->Profile(); }

}  // namespace game
