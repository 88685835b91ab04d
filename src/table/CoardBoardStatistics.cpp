/*
 * Keeps the play counters by comparing each new card with the one before it, then remembering the
 * new card for the next call.
 */
#include "table/CoardBoardStatistics.h"

#include "table/Card.h"

namespace game {

void CoardBoardStatistics::SetCardsCombo(int value) {
  _cardsCombo = value;
  if (value > MaxCombo) MaxCombo = value;
}

void CoardBoardStatistics::SetLastCard(Card* _card) {
  Card* last = LastCard.get();
  const CardSave* c = _card ? &_card->Info : nullptr;
  const CardSave* l = last ? &last->Info : nullptr;
  auto is = [&](Naipe n) { return c && c->CardNaipe == n; };
  // A broken run falls to 0, not 1. Ascending runs therefore count steps: 5, 6, 7 gives 0, 1, 2.
  // Suit runs count cards: three clubs give 1, 2, 3.
  auto run = [](int& counter, bool continues) { counter = continues ? counter + 1 : 0; };

  ++CardsInARow;
  // The order wraps, so an ace (1) played after a king (13) continues the ascent.
  run(CardsInARowAscending,
      c && l && (c->CardNumber == l->CardNumber + 1 || (c->CardNumber == kAce && l->CardNumber == kKing)));
  run(CardsInARowDescending,
      c && l && (l->CardNumber == c->CardNumber + 1 || (c->CardNumber == kKing && l->CardNumber == kAce)));
  run(ClubsInaRow, is(Naipe::Club));
  run(NoClubsInaRow, c && !is(Naipe::Club));
  run(DiamondsInaRow, is(Naipe::Diamond));
  run(NoDiamondsInaRow, c && !is(Naipe::Diamond));
  run(HeartsInaRow, is(Naipe::Heart));
  run(NoHeartsInaRow, c && !is(Naipe::Heart));
  run(SpadesInaRow, is(Naipe::Spade));
  run(NoSpadesInaRow, c && !is(Naipe::Spade));
  run(BlackCardsInaRow, c && IsBlack(c->CardNaipe));
  run(RedCardsInaRow, c && !IsBlack(c->CardNaipe));
  run(NoFacedCardsInaRow, c && c->CardNumber <= 10);
  run(FacedCardsInaRow, c && c->CardNumber > 10);
  run(AlterningColorsInaRow, c && l && IsBlack(c->CardNaipe) != IsBlack(l->CardNaipe));
  // Must come last, because `l` above still describes the previous card. Passing null resets every
  // run except CardsInARow, which still grows.
  LastCard = _card;
}

}  // namespace game
