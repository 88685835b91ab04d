#pragma once
// The game's services for one run, built by the composition root
// (app::ComposeGame) for the program and the test driver alike: what the
// root is handed, the --level request, and every seam the table, the level
// and the menus reach through. The scene builders read it to wire the
// components they make.

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "core/RootInputBlock.h"
#include "core/RootSetup.h"
#include "core/SavedCardLook.h"
#include "core/TablePlayerData.h"
#include "engine/net/Links.h"
#include "engine/util/NotBuilt.h"
#include "map/MapSeams.h"
#include "play/BarBoosters.h"
#include "play/LevelRequest.h"
#include "play/LevelSeams.h"
#include "play/TutorialHints.h"
#include "services/AdsHelper.h"
#include "story/Story.h"
#include "table/TableSeams.h"
#include "ui/Achievements.h"
#include "ui/DialogKeys.h"
#include "ui/MenuSeams.h"
#include "ui/ScreenKeyboard.h"

namespace game {

struct Services {
  RootSetup root;
  LevelRequest level;
  // The run starts in the level scene (--level): that scene makes the root.
  bool levelMakesRoot = false;

  // The real implementations this layer owns.
  TablePlayerData player;
  SavedCardLook look;
  RootInputBlock block;
  Story story;
  DialogKeys keys;
  // The desktop's on-screen keyboard (none).
  std::unique_ptr<ScreenKeyboard> keyboard;
  Achievements achievements;
  TutorialHints hints;
  BarBoosters boosters{player};
  std::unique_ptr<eng::Links> links;
  // The rewarded-ads helper on the edition's ads SDK; the root starts it.
  std::unique_ptr<AdsHelper> ads;
  // The stand-ins for the parts not built yet.
  std::vector<std::unique_ptr<eng::NotBuilt>> standIns;

  // The seams as the composition root connected them. The table's level
  // controller and folders are set by the level scene.
  TableSeams table;
  LevelSeams play;
  MenuSeams menu;
  MapSeams map;

  // One seam: its place, its interface, whether it is set and, when it is a
  // stand-in, which.
  struct Seam {
    std::string name;
    std::type_index interface;
    bool set;
    const eng::NotBuilt* standIn;
  };
  std::vector<Seam> Seams() const;
};

}  // namespace game
