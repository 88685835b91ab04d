/*
 * Routes the table's booster requests to the level's booster bar when there is one, and otherwise
 * falls back to the player's profile, a local list or doing nothing. The bar and its buttons are
 * looked up again on every call, so no pointer to them is kept between calls. Unlocking a booster
 * or using the sword goes through the button if it is found and through the profile if not.
 */
#include "play/BarBoosters.h"

#include <algorithm>

#include "core/TablePlayerData.h"
#include "engine/util/SeamCatalog.h"
#include "play/LevelBooster.h"
#include "play/LevelBoosters.h"
#include "play/formNewBooster.h"
#include "play/formTryBooster.h"
#include "table/Card.h"

namespace game {
namespace {

[[maybe_unused]] const bool kReal = eng::SeamCatalog::AddReal<TableBoosters>("BarBoosters");

LevelBoosters* Bar() { return LevelBoosters::instance; }

LevelBooster* Button(BoosterType booster) { return Bar() ? Bar()->Find(booster) : nullptr; }

}  // namespace

bool BarBoosters::Active() const { return Bar() && Bar()->ActiveBooster; }

bool BarBoosters::IsTarget(const Card& card) const {
  if (!Active()) return false;
  const std::vector<eng::Ref<Card>>& cards = Bar()->CardsBoosterVaiAfetar;
  // Matches by address, so a different card with the same face is not a target.
  return std::any_of(cards.begin(), cards.end(), [&](const eng::Ref<Card>& c) { return c.get() == &card; });
}

void BarBoosters::OfferUndoAfterFirstMistake() {
  LevelBooster* undo = LevelBooster::BoosterUndo;
  if (!Bar() || !undo || !LevelBoosters::TryPrompt()) return;
  Bar()->TrazPraPrimeiro(*undo, 1);
  LevelBoosters::TryPrompt()->Show(*undo, true, kMistakeDelay, 0);
}

std::vector<eng::Ref<Card>>& BarBoosters::Targets() { return Bar() ? Bar()->CardsBoosterVaiAfetar : targets_; }

int BarBoosters::UnlockedCount() const { return player_.Profile().Boosters.TotalUnlocked(); }

void BarBoosters::BringToPlace(BoosterType booster, int place) {
  // A button can only come from a bar, so Bar() needs no second null test here.
  if (LevelBooster* button = Button(booster)) Bar()->TrazPraPrimeiro(*button, place);
}

void BarBoosters::UnlockSlot(BoosterType booster) {
  if (LevelBooster* button = Button(booster)) {
    button->Unlock();
    button->ExplodeParticle();
    return;
  }
  // Without a button the profile is written directly: a count of 0 becomes 1.
  PlayerBoosters& boosters = player_.Profile().Boosters;
  boosters.Unlocked(booster) = true;
  boosters.Count(booster) += 1;
}

void BarBoosters::ShowNewBoosterDialog(Card& card) {
  if (LevelBoosters::NewBoosterDialog())
    LevelBoosters::NewBoosterDialog()->Show(card);
  else
    card.MoveWildCardToPowerUp(false);
}

void BarBoosters::ShowTryBoosterDialog(BoosterType booster, int arrowOffset) {
  LevelBooster* button = Button(booster);
  if (button && LevelBoosters::TryPrompt()) LevelBoosters::TryPrompt()->Show(*button, false, kFoundDelay, arrowOffset);
}

void BarBoosters::SwordUsed() {
  if (LevelBooster* sword = Button(BoosterType::Sword)) {
    sword->AddCount(-1);
    Bar()->Close();
    return;
  }
  int32_t& count = player_.Profile().Boosters.Count(BoosterType::Sword);
  // The floor keeps the stored count from going negative: 3 becomes 2, and 0 stays 0.
  count = std::max(0, count - 1);
}

}  // namespace game
