// The booster actions the card table carries out itself: the second waste
// pile, the joker, the shuffle and undo.

#include "engine/animate/TweenShortcuts.h"
#include "engine/core/Engine.h"
#include "engine/util/Random.h"
#include "table/Card.h"
#include "table/CardBoard.h"
#include "table/InputBlock.h"
#include "table/Obstacles.h"
#include "table/TableBoosters.h"

namespace game {

namespace {
constexpr int kShuffleSideDraws = 50;
constexpr int kShuffleLeftBelow = 25;
constexpr int kJokerLowX = -700;
constexpr int kJokerHighX = 699;
constexpr float kJokerStartY = 500;
constexpr float kJokerStartZ = -991;
}  // namespace

void CardBoard::UnlockDeck2() {
  Deck2Unlocked = true;
  // With two waste piles the helping card comes sooner.
  CartasSemUtilizadaAVerificarLista = {1, 2, 1};
  if (Deck2LockedSprite)
    eng::DOScale(Deck2LockedSprite->transform(), {0, 0, 1}, kLockShrinkSeconds).SetEase(eng::Ease::InBack);
  if (Deck.size() > 1) {
    Deck[Deck.size() - 2]->FlipToDeckVirado(2);
    AlignCardsDeck();
  }
}

void CardBoard::UseJoker() {
  Card* joker =
      AddCard(game::CardPosition::Deck, CardType::Joker, kNoNumber, Naipe::Club, false, ObstacleKind::None, false);
  if (!joker) return;
  eng::Transform& t = joker->transform();
  const eng::Vec3 slot = DeckCardPosition(static_cast<int>(Deck.size()));
  t.SetLocalPosition(slot);
  t.SetPosition({static_cast<float>(eng::Random::Range(kJokerLowX, kJokerHighX)), kJokerStartY, kJokerStartZ});
  eng::DOLocalMove(t, slot, kJokerSeconds).SetDelay(kJokerDelay);
  eng::DOLocalRotate(t, t.localEulerAngles() + eng::Vec3(0, 0, kJokerSpin), kJokerSeconds,
                     eng::RotateMode::FastBeyond360)
      .SetDelay(kJokerDelay)
      .OnComplete([joker] {
        // A stock turn during the flight may have dealt the joker already.
        if (joker->CardPosition() == game::CardPosition::Deck) joker->FlipToDeckVirado(1);
      });
}

void CardBoard::DoShuffle() {
  for (const eng::Ref<Card>& ref : seams_.boosters->Targets()) {
    Card* card = ref.get();
    if (!card) continue;
    eng::Transform& t = card->transform();
    card->PositionBeforeShuffle = t.position();
    card->RotationBeforeShuffle = t.localEulerAngles();
    card->FlippedBeforeShuffle = card->Info.Flipped;
    card->JaFezShuffle = false;
    if (eng::Random::Range(0, kShuffleSideDraws - 1) < kShuffleLeftBelow)
      card->MoveOutToLeft();
    else
      card->MoveOutToRight();
  }
  seams_.block->Raise(kShuffleBlock);
  StartRoutine(ShuffleRoutine());
}

eng::Routine CardBoard::ShuffleRoutine() {
  co_await eng::Wait(kShuffleSeconds);
  ShuffleOnFinish();
}

void CardBoard::ShuffleOnFinish() { seams_.boosters->Targets().clear(); }

bool CardBoard::UndoCardFromDeckVirado() {
  if (!_canUseUndowNow) return false;
  // A table card played onto the second pile is the whole move: the first
  // pile's top was frozen by that play.
  if (Card* top2 = CartaDeckVirado2(); top2 && top2->UndoInfo.CanUndo) {
    const bool played = top2->UndoInfo.CardPosition != game::CardPosition::Deck;
    if (played || Deck2VirouAgora) {
      top2->Undo();
      if (played) {
        _canUseUndowNow = false;
        return true;
      }
    }
  }
  if (DeckVirado.empty() || !DeckVirado.back()->Undo()) return false;
  _canUseUndowNow = false;
  return true;
}

}  // namespace game
