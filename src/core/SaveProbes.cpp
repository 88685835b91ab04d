/*
 * Registers named callbacks that look the save data up afresh at each read. A read goes from the
 * source function to the root record, on to the active profile, and then to one field turned into
 * text. No record or profile pointer is kept between reads, so switching profiles needs no new
 * registration.
 */
#include "core/SaveProbes.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/script/ProbeRegistry.h"

namespace game {

void SaveProbes::Register(eng::ProbeRegistry& probes, std::function<const SaveData*()> source) {
  using eng::ProbeRegistry;
  // One shared copy of the source serves all 306 callbacks: five for the player, one for the count
  // and three for each of 100 levels. It lives as long as any of them.
  auto get = std::make_shared<std::function<const SaveData*()>>(std::move(source));
  const auto player = [get]() -> const PlayerSaveData* {
    const SaveData* data = (*get) ? (*get)() : nullptr;
    const Player* active = data ? data->ActivePlayer() : nullptr;
    return active ? &active->SaveData : nullptr;
  };
  const auto playerProbe = [&probes, player](const char* name, auto read) {
    // This callback outlives Register, so it holds `player` and `read` by value; `probes` is
    // captured by reference just for the registration itself.
    probes.Register(name, [player, read]() -> std::string {
      const PlayerSaveData* p = player();
      return p ? read(*p) : std::string();
    });
  };
  playerProbe("player.name", [](const PlayerSaveData& p) { return p.Name; });
  playerProbe("player.gold", [](const PlayerSaveData& p) { return ProbeRegistry::Text(p.Gold); });
  playerProbe("player.activelevel", [](const PlayerSaveData& p) { return ProbeRegistry::Text(p.ActiveLevel); });
  playerProbe("player.unlocked", [](const PlayerSaveData& p) { return ProbeRegistry::Text(p.UnlockedLevel); });
  playerProbe("player.stars", [](const PlayerSaveData& p) { return ProbeRegistry::Text(p.TotalStars()); });
  probes.Register("profiles.count", [get]() -> std::string {
    const SaveData* data = (*get) ? (*get)() : nullptr;
    return ProbeRegistry::Text(data ? static_cast<int>(data->playerList.size()) : 0);
  });

  // A level never looked up reads as a fresh entry: no stars, not completed, locked.
  for (int n = 1; n <= kLevels; ++n) {
    const std::string prefix = "level." + std::to_string(n) + ".";
    // `prefix` can be a reference because it is used during this pass of the loop only; the stored
    // callback gets its own copy of `n`.
    const auto levelProbe = [&probes, player, n, &prefix](const char* field, auto read) {
      probes.Register(prefix + field, [player, n, read]() -> std::string {
        const PlayerSaveData* p = player();
        if (!p) return {};
        // FindLevel is used because Level would append an entry, and a mere read would then alter
        // the save.
        const LevelProgress* entry = p->FindLevel(n);
        return read(entry ? *entry : LevelProgress{});
      });
    };
    levelProbe("stars", [](const LevelProgress& e) { return ProbeRegistry::Text(e.Stars); });
    levelProbe("completed", [](const LevelProgress& e) { return ProbeRegistry::Text(e.Completed); });
    levelProbe("locked", [](const LevelProgress& e) { return ProbeRegistry::Text(e.Locked); });
  }
}

}  // namespace game
