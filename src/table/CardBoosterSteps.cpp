// The card's part in the booster actions: undoing its last move onto a waste
// pile, and the shuffle's flight out, swap and return.

#include <algorithm>

#include "engine/animate/TweenShortcuts.h"
#include "engine/core/Engine.h"
#include "engine/core/Physics2D.h"
#include "engine/util/Random.h"
#include "table/Card.h"
#include "table/CardBoard.h"
#include "table/TableBoosters.h"

namespace game {

namespace {
// The turn of a card's Base child, not of the card itself: y 0 shows the face and y 180 the back.
constexpr eng::Vec3 kFaceUp{0, 0, 0};
constexpr eng::Vec3 kFaceDown{0, 180, 0};
constexpr eng::Vec3 kEmptyStockSlot{-58, 0, -1};
constexpr float kOutLowY = -500;
constexpr float kOutHighY = 499;

// The angles a shuffled card turns to: its stored ones with a full extra spin.
eng::Vec3 SpunAngles(eng::Vec3 stored) {
  // The cast drops the fraction, so any stored z between -1 and 1 counts as zero and gives exactly
  // kShuffleBackTurn, while a stored 15 gives 15 more than that.
  const float z = static_cast<int>(stored.z) == 0 ? Card::kShuffleBackTurn : stored.z + Card::kShuffleBackTurn;
  return {stored.x, stored.y, z};
}
}  // namespace

// Returns false when there is no board or nothing to undo. CanUndo is cleared before any movement
// starts, so one recorded move can be undone once and a second call does nothing.
bool Card::Undo() {
  CardBoard* board = CardBoard::instance;
  if (!board || !UndoInfo.CanUndo) return false;
  UndoInfo.CanUndo = false;
  eng::Transform& t = transform();
  // A card that came from any pile but the stock returns to its recorded world position. The stock
  // may have changed since, so that branch works out a fresh slot in local coordinates instead.
  if (UndoInfo.CardPosition != game::CardPosition::Deck) {
    SetCardPosition(UndoInfo.CardPosition);
    Info.Flipped = UndoInfo.Flipped;
    eng::DOMove(t, UndoInfo.Position, kUndoSeconds).SetEase(eng::Ease::OutSine);
    eng::DOLocalRotate(t, UndoInfo.Rotation, kUndoSeconds).SetEase(eng::Ease::OutSine);
    if (Base)
      flipTween_ = eng::DOLocalRotate(Base->transform(), Info.Flipped ? kFaceUp : kFaceDown, kUndoSeconds)
                       .SetEase(eng::Ease::OutSine);
    return true;
  }

  board->TotalViradasSemUtilidade -= 1;
  // The slot above the stock's top; a top still turning back (undone a moment
  // ago) has not reached its slot yet, so the slot is counted from the card below it.
  eng::Vec3 target = kEmptyStockSlot;
  // The slot is worked out before SetCardPosition changes this card's pile, from the stock as it
  // stood. With a settled top at (-40, 0, -10) the target is (-38, 0, -11); an empty stock keeps
  // kEmptyStockSlot.
  const std::vector<Card*>& deck = board->Deck;
  if (!deck.empty()) {
    const Card* top = deck.back();
    if (top->Flipping() && deck.size() > 1) {
      const eng::Vec3 below = deck[deck.size() - 2]->transform().localPosition();
      target = {below.x + 2, below.y, below.z - 3};
    } else {
      const eng::Vec3 p = top->transform().localPosition();
      target = {p.x + 2, p.y, p.z - 1};
    }
  }
  Info.Flipped = false;
  SetCardPosition(game::CardPosition::Deck);
  // Upper stock cards have lower z, so lowering z at once brings the card in front before it sets
  // off. The move below then eases z to the slot's own depth.
  t.SetPosition(t.position() - eng::Vec3(0, 0, kBackToStockNearer));
  ClearCover();
  if (Base)
    flipTween_ = eng::DOLocalRotate(Base->transform(), kFaceDown, kBackToStockTurnSeconds).SetEase(eng::Ease::OutSine);
  // Cover is cleared again on landing because the flight can pass over other cards and gather new
  // contacts. The board is looked up afresh, since it may be gone by the time the tween ends.
  eng::DOLocalMove(t, target, kBackToStockMoveSeconds).SetEase(eng::Ease::OutSine).OnComplete([this] {
    ClearCover();
    if (CardBoard::instance) CardBoard::instance->AlignCardsDeck();
  });
  return true;
}

void Card::MoveOutToLeft() { MoveOut(-kShuffleOutX, -kShuffleOutTurn); }
void Card::MoveOutToRight() { MoveOut(kShuffleOutX, kShuffleOutTurn); }

// Sends the card to a fixed x at a random height, keeping its depth. The swap hangs on the end of
// this flight: killing the move tween also cancels this card's ShuffleCard call.
void Card::MoveOut(float x, float turn) {
  eng::Transform& t = transform();
  const float y = static_cast<float>(eng::Random::Range(static_cast<int>(kOutLowY), static_cast<int>(kOutHighY)));
  const float flight = engine().tweens().motion().FlightSeconds(kShuffleSeconds);
  eng::DOMove(t, {x, y, t.position().z}, flight).SetEase(eng::Ease::InSine).OnComplete([this] { ShuffleCard(); });
  const eng::Vec3 e = t.localEulerAngles();
  eng::DOLocalRotate(t, {e.x, e.y, turn}, flight, eng::RotateMode::FastBeyond360).SetEase(eng::Ease::InSine);
}

// Runs as each card finishes its flight out. The first of a pair to arrive arranges the return of
// both, so the partner needs no call of its own.
void Card::ShuffleCard() {
  CardBoard* board = CardBoard::instance;
  if (!board) return;
  board->SetCanUseUndowNow(false);
  if (JaFezShuffle) return;
  SetColliderOn(false);
  ClearCover();
  std::vector<eng::Ref<Card>>& affected = board->seams().boosters->Targets();
  // Dead references go first, because the loop below reads through every remaining one.
  std::erase_if(affected, [](const eng::Ref<Card>& card) { return !card; });
  std::vector<Card*> partners;
  for (const eng::Ref<Card>& card : affected)
    if (card.get() != this && !card->JaFezShuffle) partners.push_back(card.get());
  // A card with nobody left to swap with gets a new random face instead. With five targets, the
  // first two arrivals that pair up leave three and then one, and that last card takes this
  // branch.
  if (affected.size() < 2 || partners.empty()) {
    ChangeRandomToAnotherCard();
    return;
  }
  Card* partner = partners[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(partners.size()) - 1))];
  // The partner may still be on its way out; its own flight no longer counts.
  engine().tweens().Kill(eng::TweenKey(partner->transform()));
  partner->SetColliderOn(false);
  partner->ClearCover();
  const eng::Vec3 myPosition = PositionBeforeShuffle;
  const eng::Vec3 myAngles = RotationBeforeShuffle;
  const bool myFace = FlippedBeforeShuffle;
  // The cards keep their own suit and number and trade places: each takes the other's recorded
  // position, angles and face-up state.
  FlyBackTo(partner->PositionBeforeShuffle, partner->RotationBeforeShuffle, partner->FlippedBeforeShuffle);
  partner->FlyBackTo(myPosition, myAngles, myFace);
  // Both cards are flagged and dropped from the shared targets, so a card arriving later cannot
  // pick either of them again.
  for (Card* card : {this, partner}) {
    card->JaFezShuffle = true;
    card->AdjustCardSprite();
    std::erase_if(affected, [card](const eng::Ref<Card>& c) { return c.get() == card; });
  }
}

void Card::ChangeRandomToAnotherCard() {
  const CardBoard::Face face = CardBoard::RandomFace();
  Info.CardNaipe = face.naipe;
  Info.CardNumber = face.number;
  // The card returns to its own place. The sprite is adjusted afterwards, once Info holds both the
  // new face and the restored side.
  FlyBackTo(PositionBeforeShuffle, RotationBeforeShuffle, FlippedBeforeShuffle);
  AdjustCardSprite();
}

void Card::FlyBackTo(eng::Vec3 position, eng::Vec3 angles, bool flipped) {
  eng::Transform& t = transform();
  Info.Flipped = flipped;
  const float flight = engine().tweens().motion().FlightSeconds(kShuffleSeconds);
  // ShuffleCard switched the collider off for the flight; it comes back on only at landing, so a
  // killed return flight would leave it off.
  eng::DOMove(t, position, flight).SetEase(eng::Ease::InOutSine).OnComplete([this] { SetColliderOn(true); });
  eng::DOLocalRotate(t, SpunAngles(angles), flight, eng::RotateMode::FastBeyond360).SetEase(eng::Ease::InOutSine);
}

void Card::ClearCover() {
  // The loops walk copies, so EndContact is free to change the real lists meanwhile. Clearing them
  // afterwards removes whatever is left on this card's side.
  for (Card* other : std::vector<Card*>(CartasEmCima)) EndContact(*other);
  for (Card* other : std::vector<Card*>(CartasEmBaixo)) EndContact(*other);
  CartasEmCima.clear();
  CartasEmBaixo.clear();
  ComCartaEmCima = false;
}

}  // namespace game
