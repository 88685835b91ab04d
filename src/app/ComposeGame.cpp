#include "app/ComposeGame.h"

#include <utility>

#include "app/DesktopKeyboard.h"
#include "app/NotBuiltEditor.h"
#include "app/NotBuiltMapItems.h"
#include "app/NotBuiltMoreGames.h"
#include "app/NotBuiltRating.h"
#include "core/GameConfig.h"
#include "engine/core/Engine.h"
#include "engine/data/Paths.h"
#include "scenes/Prefabs.h"
#include "scenes/Scenes.h"
#include "services/DesktopAdsSdk.h"
#include "services/SimulatedAdsSdk.h"

namespace app {
namespace {

// Makes a stand-in the services own.
template <class T>
T* StandIn(game::Services& services) {
  // Moving the unique_ptr into the list leaves the object where it is, so the raw pointer stays
  // valid as long as the services keep the list.
  auto part = std::make_unique<T>();
  T* raw = part.get();
  services.standIns.push_back(std::move(part));
  return raw;
}

// Options only override: without a flag the root keeps its own default. An edition name that
// PublisherFromName does not know also leaves the default publisher.
void SetUpRoot(game::RootSetup& root, const Options& options, const eng::Paths& paths, Platform& platform) {
  root.saveFolder = paths.SaveFolder();
  root.shareFolder = paths.ShareFolder();
  root.screen = platform.screen();
  if (const auto edition = game::PublisherFromName(options.edition)) root.config.Publisher = *edition;
  if (options.cheats) root.config.CheatMode = true;
  if (options.windowed) root.fullScreen = false;
  if (options.fullscreen) root.fullScreen = true;
}

// The desktop edition carries no ad network; --ads-sim plays placeholder videos.
std::unique_ptr<game::AdsSdk> MakeAdsSdk(eng::Engine& engine, const Options& options) {
  if (options.adsSim) return std::make_unique<game::SimulatedAdsSdk>(engine, *options.adsSim);
  return std::make_unique<game::DesktopAdsSdk>();
}

// Must run after links, keyboard and ads are made, since get() copies their current pointers and
// would store null before that.
void ConnectSeams(game::Services& s, Platform& platform) {
  game::Achievements* achievements = &s.achievements;
  // One object serves both the rate prompt in play and the store rating in the menu.
  auto* rating = StandIn<game::NotBuiltRating>(s);
  s.root.keys = &s.keys;
  s.root.achievements = achievements;
  s.root.ads = s.ads.get();

  game::TableSeams& table = s.table;
  table.player = &s.player;
  table.look = &s.look;
  table.block = &s.block;
  table.achievements = achievements;
  table.boosters = &s.boosters;
  table.hint = &s.hints;
  table.editor = StandIn<game::NotBuiltEditor>(s);

  game::LevelSeams& play = s.play;
  play.request = &s.level;
  play.achievements = achievements;
  play.rate = rating;
  play.ads = s.ads.get();
  play.foundItems = StandIn<game::NotBuiltMapItems>(s);
  play.player = &s.player;
  play.block = &s.block;

  game::MenuSeams& menu = s.menu;
  menu.achievements = achievements;
  menu.moreGames = StandIn<game::NotBuiltMoreGames>(s);
  menu.rating = rating;
  menu.links = s.links.get();
  menu.keyboard = s.keyboard.get();
  menu.pictures = &platform.pictures();

  game::MapSeams& map = s.map;
  s.story.achievements = achievements;
  map.story = &s.story;
  map.ads = s.ads.get();
  map.achievements = achievements;
}

}  // namespace

std::unique_ptr<game::Services> ComposeGame(eng::Engine& engine, const Options& options, const eng::Paths& paths,
                                            Platform& platform) {
  auto services = std::make_unique<game::Services>();
  SetUpRoot(services->root, options, paths, platform);
  // Asked for before any scene is registered, so the request is already in place when the level
  // scene reads it.
  if (options.level) {
    services->level.Ask(*options.level);
    services->levelMakesRoot = true;
  }
  services->links = std::make_unique<eng::Links>(platform.MakeLinkOpener());
  services->keyboard = std::make_unique<DesktopKeyboard>();
  services->ads = std::make_unique<game::AdsHelper>(MakeAdsSdk(engine, options));
  ConnectSeams(*services, platform);
  game::RegisterScenes(engine.scenes(), *services);
  game::RegisterPrefabs(engine.prefabs(), *services);
  return services;
}

}  // namespace app
