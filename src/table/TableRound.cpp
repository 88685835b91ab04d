/*
 * Drives a level through its rounds: Start deals the first and shuffles the stock, then
 * FixedUpdate waits for the table to run out of ordinary cards and deals the next or ends the
 * level.
 */
#include "table/TableRound.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/util/GameUtils.h"
#include "table/Card.h"
#include "table/CardBoard.h"
#include "table/TableHooks.h"

namespace game {

void TableRound::Start() {
  if (!Board) return;
  if (!DealRound(0, true)) {
    eng::Log::Error("Level " + std::to_string(LevelNumber) + " has no first round");
    return;
  }
  Board->Playing = true;
  eng::GameUtils::Shuffle(Board->Deck);
  Board->AlignCardsDeck();
}

bool TableRound::DealRound(int index, bool first) {
  if (!Board->Load(LevelNumber, kRoundLetters[index], first)) return false;
  // Set only after a successful load, so a failed one leaves the index on the last round dealt.
  round_ = index;
  for (Card* card : Board->Mesa) card->gameObject().SetActive(false);
  Board->FlyCardsFromDeck();
  Board->ShowLevelStartMessage();
  return true;
}

void TableRound::FixedUpdate() {
  if (!Board || !Board->Playing || completed_ || !Board->PlayingAMaisDeUmSegundo() || TableHooks::Get().IsUiBlocked())
    return;
  const bool ordinaryLeft = std::any_of(Board->Mesa.begin(), Board->Mesa.end(),
                                        [](const Card* c) { return c->Info.CardType == CardType::Card; });
  if (ordinaryLeft) return;
  // Leftover special cards don't hold up the round. The loop uses a copy because Mata may change
  // Mesa.
  for (Card* card : std::vector<Card*>(Board->Mesa)) card->Mata();
  const int next = round_ + 1;
  // The range test must come before DealRound indexes kRoundLetters. A failed load also ends the
  // level: with only "" and "b" present, it completes when "c" can't load.
  if (next < static_cast<int>(std::size(kRoundLetters)) && DealRound(next, false)) return;
  completed_ = true;
  Board->Playing = false;
  Board->Stats.LevelCompleted = true;
  eng::Log::Info("Level " + std::to_string(LevelNumber) + " completed with " + std::to_string(Board->Stats.Score) +
                 " points");
}

}  // namespace game
