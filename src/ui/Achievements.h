#pragma once
// The achievement registry: the 58 records in the save (shared by every
// profile), the progress the table, the level and the book count, the
// recomputed ones, the unlock banners (one per check, in list order) and the
// "new" badge of the menu and the map.

#include <string>
#include <vector>

#include "core/AchievementSave.h"
#include "core/LevelAchievements.h"
#include "core/RootAchievements.h"
#include "table/TableAchievements.h"
#include "ui/AchievementPanel.h"

namespace game {

class Main;

class Achievements : public RootAchievements,
                     public TableAchievements,
                     public LevelAchievements,
                     public AchievementPanel {
 public:
  // Records beyond this many mean a list stored twice over.
  static constexpr std::size_t kMaxRecords = 58;

  // The record of that name, made with that target and appended when missing;
  // a list of more than 58 records first loses its first 58.
  static AchievementSave& GetAchievementSave(std::vector<AchievementSave>& list, const std::string& Name, int QtdeMax);
  // Makes every missing record with its target, in order.
  static void StartAchievements(std::vector<AchievementSave>& list);

  // Levels started since the game was launched; never stored.
  int LevelsInaRow = 0;

  // On the live root's records; nothing without a root.
  void StartAchievements();
  // Recomputes the derived records, completes those at their target and
  // shows the first pending banner when nothing is in its way.
  void CheckAchievementsCompleted();
  static bool HaveJustCompleted();
  static void DisableJustCompleted();
  // Sets or advances one record's progress (the banner follows the edition).
  void SetQtde(const std::string& name, int qtde);
  void PlusOne(const std::string& name);

  // The root's, the table's, the level's and the menu's seams.
  void Start() override { StartAchievements(); }
  void Check() override { CheckAchievementsCompleted(); }
  void SetDone(const std::string& id) override { SetQtde(id, 1); }
  void Add(const std::string& id, int amount) override;
  void AddLevelInaRow() override { ++LevelsInaRow; }
  void ItemFound(const std::string& item) override;
  bool JustCompleted() const override { return HaveJustCompleted(); }
  void Show() override;

 private:
  static bool Banners(const Main& root);
  void Recompute(Main& root);
};

}  // namespace game
