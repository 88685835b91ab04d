/*
 * Finds the record again on every read, so a root that appears later replaces the fresh defaults.
 */
#include "core/SavedCardLook.h"

#include "core/Main.h"
#include "engine/util/SeamCatalog.h"

namespace game {
namespace {
[[maybe_unused]] const bool kReal = eng::SeamCatalog::AddReal<CardLook>("SavedCardLook");
}  // namespace

const SaveData& SavedCardLook::Record() const { return Main::main ? Main::main->SaveData : fresh_; }

}  // namespace game
