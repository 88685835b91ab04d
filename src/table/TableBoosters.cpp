/*
 * Maps card kinds to the boosters they stand for, and supplies a TableBoosters whose calls mostly
 * just write a log line. The one call that acts on a card is ShowNewBoosterDialog, which moves the
 * found card on before it returns.
 */
#include "table/TableBoosters.h"

#include <string>

#include "engine/base/Log.h"
#include "table/Card.h"

namespace game {

std::optional<BoosterType> BoosterOf(CardType kind) {
  switch (kind) {
    case CardType::Joker: return BoosterType::Joker;
    case CardType::Shuffle: return BoosterType::Shuffle;
    case CardType::ExtraCards: return BoosterType::ExtraCards;
    case CardType::ExtraSlot: return BoosterType::ExtraSlot;
    case CardType::Undo: return BoosterType::Undo;
    case CardType::CrystalBall: return BoosterType::CrystalBall;
    case CardType::Sword: return BoosterType::Sword;
    case CardType::Cannon: return BoosterType::Cannon;
    // A kind that stands for no booster gives an empty optional, so the result also serves as the
    // test for a booster card.
    default: return std::nullopt;
  }
}

namespace {

class NotBuiltBoosters final : public TableBoosters {
 public:
  // The caller gets the list itself and can change it. It starts empty, and a loop over it, such
  // as the cannon's, then fires nothing.
  std::vector<eng::Ref<Card>>& Targets() override { return targets_; }
  int UnlockedCount() const override { return 0; }
  void BringToPlace(BoosterType booster, int place) override {
    Missing("BringToPlace(" + std::to_string(static_cast<int>(booster)) + ", " + std::to_string(place) + ")");
  }
  void UnlockSlot(BoosterType booster) override {
    Missing("UnlockSlot(" + std::to_string(static_cast<int>(booster)) + ")");
  }
  // Without the dialog the found card goes straight on to its booster, so the table can still be cleared.
  void ShowNewBoosterDialog(Card& card) override {
    Missing("ShowNewBoosterDialog");
    card.MoveWildCardToPowerUp(false);
  }
  void ShowTryBoosterDialog(BoosterType booster, int) override {
    Missing("ShowTryBoosterDialog(" + std::to_string(static_cast<int>(booster)) + ")");
  }
  void SwordUsed() override { Missing("SwordUsed"); }

 private:
  static void Missing(const std::string& call) { eng::Log::Info("Boosters not built: " + call); }
  std::vector<eng::Ref<Card>> targets_;
};

}  // namespace

std::unique_ptr<TableBoosters> TableBoosters::NotBuilt() { return std::make_unique<NotBuiltBoosters>(); }

}  // namespace game
