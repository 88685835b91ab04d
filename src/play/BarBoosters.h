#pragma once
// The table's view of the level's booster bar: whether a booster's use
// panel is open and which cards it acts on, the undo offer after the first
// mistake, the found booster cards' dialog, flight and try prompt, and the
// sword's cut. Without a bar (a table on its own) a found card still
// unlocks its booster and adds its unit.

#include <vector>

#include "table/TableBoosters.h"

namespace game {

class TablePlayerData;

class BarBoosters : public TableBoosters {
 public:
  static constexpr float kMistakeDelay = 2;
  static constexpr float kFoundDelay = 1;

  explicit BarBoosters(TablePlayerData& player) : player_(player) {}

  bool Active() const override;
  bool IsTarget(const Card& card) const override;
  void OfferUndoAfterFirstMistake() override;
  std::vector<eng::Ref<Card>>& Targets() override;
  int UnlockedCount() const override;
  void BringToPlace(BoosterType booster, int place) override;
  void UnlockSlot(BoosterType booster) override;
  void ShowNewBoosterDialog(Card& card) override;
  void ShowTryBoosterDialog(BoosterType booster, int arrowOffset) override;
  void SwordUsed() override;

 private:
  TablePlayerData& player_;
  // The key's and the hammer's targets on a table without a bar.
  std::vector<eng::Ref<Card>> targets_;
};

}  // namespace game
