#pragma once
// Stands in for the achievements until they are built: nothing is counted,
// the menu shows no badge and no panel.

#include <string>

#include "core/RootAchievements.h"
#include "engine/util/NotBuilt.h"
#include "play/LevelAchievements.h"
#include "table/TableAchievements.h"
#include "ui/AchievementPanel.h"

namespace game {

class NotBuiltAchievements : public eng::NotBuilt,
                             public RootAchievements,
                             public TableAchievements,
                             public LevelAchievements,
                             public AchievementPanel {
 public:
  NotBuiltAchievements() : NotBuilt("achievements") {}
  void Start() override { Say("nothing is registered"); }
  void Check() override {}
  void SetDone(const std::string& id) override { Say(id + " done"); }
  void Add(const std::string& id, int amount) override { Say(id + " +" + std::to_string(amount)); }
  void AddLevelInaRow() override { Say("levels in a row +1"); }
  void ItemFound(const std::string& item) override { Say("item " + item + " found"); }
  bool JustCompleted() const override { return false; }
  void Show() override { Say("the panel"); }
};

}  // namespace game
