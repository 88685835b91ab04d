/*
 * Decides which table cards the player can use right now and lists them in a fixed order. Ordinary
 * cards must match a waste top, while other kinds need only act on a click; both must first be
 * open.
 */
#include "table/PlayableCards.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "table/BoosterType.h"
#include "table/Card.h"
#include "table/CardBoard.h"

namespace game {
namespace {

bool Open(const Card& card) {
  return card.CardPosition() == CardPosition::Mesa && card.Info.Flipped && card.CartasEmCima.empty() &&
         !card.Exploding && card.PodeCombinar() && card.gameObject().activeInHierarchy();
}

bool ActsOnClick(const Card& card) {
  const CardType kind = card.Info.CardType;
  if (kind == CardType::CoinCard || kind == CardType::Bomb || BoosterOf(kind)) return true;
  return kind == CardType::RocketLeft || kind == CardType::RocketRight || kind == CardType::RocketUp ||
         kind == CardType::RocketDown;
}

}  // namespace

bool PlayableCards::Fits(const CardBoard& board, const Card& card) {
  if (!Open(card)) return false;
  // The second pile counts only once unlocked, and an empty pile gives null and is skipped.
  for (const Card* top : {board.CartaDeckVirado(), board.Deck2Unlocked ? board.CartaDeckVirado2() : nullptr})
    if (top && top->CombinaCom(card)) return true;
  return false;
}

bool PlayableCards::CanPlayNow(const CardBoard& board, const Card& card) {
  if (board.EditorMode || board.UsingJusticeSword) return false;
  if (card.Info.CardType == CardType::Card) return Fits(board, card);
  return Open(card) && ActsOnClick(card);
}

std::vector<Card*> PlayableCards::OnTable(const CardBoard& board) {
  std::vector<Card*> cards;
  for (Card* c : board.Mesa)
    if (CanPlayNow(board, *c)) cards.push_back(c);
  std::stable_sort(cards.begin(), cards.end(), [](const Card* a, const Card* b) {
    const eng::Vec3 pa = a->transform().position(), pb = b->transform().position();
    // Left to right, then higher first: (-5, 0), (10, 50), (10, 20). Cards at the same x and y
    // keep their board order through the stable sort.
    return pa.x != pb.x ? pa.x < pb.x : pa.y > pb.y;
  });
  return cards;
}

}  // namespace game
