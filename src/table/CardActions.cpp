/*
 * Carries out what special cards do on the table, and what a blast, a rocket or the sword does to
 * a card. A click is sorted by card kind, while a hit runs through a timed routine; both end in
 * the same bomb and rocket steps. They share the board's Mesa list and reach score, boosters and
 * dialogs through its seams. Tween callbacks run after the call that starts them, so they hold a
 * Ref and test it before touching the card.
 */
#include "table/CardActions.h"

#include <algorithm>
#include <vector>

#include "engine/animate/TweenShortcuts.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Routine.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "table/AchievementNames.h"
#include "table/BoosterType.h"
#include "table/Card.h"
#include "table/CardBoard.h"
#include "table/CardBoardSave.h"
#include "table/HintDialog.h"
#include "table/InputBlock.h"
#include "table/LevelControl.h"
#include "table/TableAchievements.h"
#include "table/TableBoosters.h"
#include "table/TablePlayer.h"
#include "table/effects/BombExplode.h"
#include "table/effects/CortaCarta.h"
#include "table/effects/PooledEffect.h"
#include "table/effects/RocketExplode.h"

namespace game {
namespace {

bool IsRocket(CardType kind) {
  return kind == CardType::RocketLeft || kind == CardType::RocketRight || kind == CardType::RocketUp ||
         kind == CardType::RocketDown;
}

// Takes a card off the table at once: out of the table list and switched off.
void TakeOff(Card& card) {
  // Erasing by value does nothing when the card has already left the list, as when a hit bomb's
  // fade ends before its delay does.
  if (CardBoard* board = CardBoard::instance) std::erase(board->Mesa, &card);
  card.gameObject().SetActive(false);
}

void CloseHint() {
  if (CardBoard::Seams().hint->Open()) CardBoard::Seams().hint->Close();
}

bool IsTarget(const Card& card) {
  const std::vector<eng::Ref<Card>>& targets = CardBoard::Seams().boosters->Targets();
  return std::any_of(targets.begin(), targets.end(), [&](const eng::Ref<Card>& t) { return t.get() == &card; });
}

// Pays and finishes a hit after the delay. With delay 1 the points show at 1 s and an ordinary
// card goes off at about 2.5 s; with delay 0 they show at once and it goes off at about 1.5 s.
eng::Routine HitRoutine(Card* card, float delay) {
  if (delay > 0) co_await eng::Wait(delay);
  CardBoard::Seams().level->ShowScoreBonus(SpecialCards::kHitPoints, card->transform().position());
  card->ExplodeWater();
  const CardType kind = card->Info.CardType;
  // Both switch the card off, which ends this routine.
  if (kind == CardType::Bomb) SpecialCards::ExplodeBomb(*card);
  if (IsRocket(kind)) SpecialCards::LaunchRocket(*card);
  co_await eng::WaitRealtime(SpecialCards::kHitTimerSeconds);
  card->gameObject().SetActive(false);
}

}  // namespace

// The order of the tests matters: a coin is collected even while the sword aims, but any other
// kind then returns false, which leaves the click to the caller.
bool SpecialCards::Click(Card& card) {
  CardBoard* board = CardBoard::instance;
  if (!board) return false;
  const CardType kind = card.Info.CardType;
  const bool sword = board->UsingJusticeSword;
  if (kind == CardType::CoinCard) {
    CollectCoin(card);
    return true;
  }
  if (sword) return false;
  if (kind == CardType::Bomb) {
    if (card.Obstacle() != ObstacleKind::None) return false;
    ExplodeBomb(card);
    return true;
  }
  if (IsRocket(kind)) {
    LaunchRocket(card);
    return true;
  }
  if (!BoosterOf(kind)) return false;
  board->SetCanUseUndowNow(false);
  // A stored card is played onto the first waste pile; one still on the table is noted as found
  // and offered as a booster. Anywhere else the count of useless turns restarts and the click is
  // left to the caller.
  switch (card.CardPosition()) {
    case CardPosition::DeckPowerUps:
      card.FlipToDeckVirado(1);
      card.engine().audio().Play("sfx_wildcard");
      return true;
    case CardPosition::Mesa:
      RecordFound(card);
      CardBoard::Seams().boosters->ShowNewBoosterDialog(card);
      return true;
    default:
      board->TotalViradasSemUtilidade = 0;
      return false;
  }
}

void SpecialCards::RecordFound(const Card& card) {
  // The position in the table's frame, as the layout stores it: the table's
  // root is scaled and moved to fit the view, so world positions would not
  // match the keys made when the level is loaded again.
  CardBoard::Seams().player->AddFoundItem(CardBoardSave::FoundItemKey(
      CardBoard::Seams().level->ActiveLevel(), card.transform().localPosition(), card.Info.CardType));
}

// The gold is paid at once, but the card stays in the Mesa list while it shrinks and leaves it
// only when the tween ends.
void SpecialCards::CollectCoin(Card& card) {
  RecordFound(card);
  // Off for further clicks while it shrinks.
  if (card.Collider) card.Collider->SetEnabled(false);
  CardBoard::Seams().level->ShowCoinBonus(kCoinCardGold, card.transform().position());
  eng::Ref<Card> ref(&card);
  eng::DOScale(card.transform(), {0, 0, 1}, kCoinShrinkSeconds).SetEase(eng::Ease::InBack).OnComplete([ref] {
    if (ref) TakeOff(*ref);
  });
}

void SpecialCards::ExplodeBomb(Card& bomb) {
  if (CardBoard* board = CardBoard::instance) board->SetCanUseUndowNow(false);
  CloseHint();
  eng::Engine& e = bomb.engine();
  PooledEffect::Spawn(e, BombExplode::kPoolEntry, bomb.transform().position());
  // The effect above needed the bomb's position, so the card goes off only now. When HitRoutine is
  // the caller, this also ends that routine.
  TakeOff(bomb);
  e.audio().Play("sfx-bomb-explode");
}

void SpecialCards::LaunchRocket(Card& rocket) {
  if (CardBoard* board = CardBoard::instance) board->SetCanUseUndowNow(false);
  CloseHint();
  eng::GameObject* g = PooledEffect::Spawn(rocket.engine(), RocketExplode::kPoolEntry, rocket.transform().position());
  if (auto* flight = g ? g->GetComponent<RocketExplode>() : nullptr) flight->Play(rocket.Info.CardType);
  TakeOff(rocket);
}

void SpecialCards::Hit(Card& card, float delay) {
  CardBoard* board = CardBoard::instance;
  // LoadedLevelTickCount restarts at 0 with a load and runs only while playing, so hits are
  // ignored for the first 2 s of play on a new layout.
  if (!board || board->LoadedLevelTickCount < kSafeAfterLoad) return;
  if (card.CardPosition() != CardPosition::Mesa || !RuleOf(card.Obstacle()).blastable || card.Exploding) return;
  const CardType kind = card.Info.CardType;
  if (kind != CardType::Card && kind != CardType::Bomb && !IsRocket(kind)) return;
  // A covered card is spared unless the single card on top of it is a bomb: under one bomb it
  // burns, under one ordinary card or two bombs it does not.
  if (card.CheckComCartasEmCima()) {
    const std::vector<Card*>& above = card.CartasEmCima;
    if (above.size() != 1 || above.front()->Info.CardType != CardType::Bomb) return;
  }
  card.Exploding = true;
  if (card.Smoke) {
    card.Smoke->SetActive(true);
    for (eng::ParticleEmitter* smoke : card.Smoke->GetComponentsInChildren<eng::ParticleEmitter>()) smoke->Play();
  }
  card.engine().audio().Play("sfx_cardburn");
  eng::Ref<Card> ref(&card);
  if (card.frontSprite)
    eng::DOFade(*card.frontSprite, 0, kHitFadeSeconds).OnComplete([ref] {
      if (ref && CardBoard::instance) std::erase(CardBoard::instance->Mesa, ref.get());
    });
  card.StartRoutine(HitRoutine(&card, delay));
}

void SpecialCards::MoveWildCardToPowerUp(Card& card, bool showUseDialog) {
  const std::optional<BoosterType> booster = BoosterOf(card.Info.CardType);
  if (!booster) return;
  TableBoosters& bar = *CardBoard::Seams().boosters;
  // Read before UnlockSlot runs. With none unlocked the booster goes to place 1 with offset 0,
  // with one to place 2 with 130, with more to place 3 with 260.
  const int unlocked = bar.UnlockedCount();
  const int place = unlocked == 0 ? 1 : unlocked == 1 ? 2 : 3;
  const int offset = unlocked == 0 ? 0 : unlocked == 1 ? kArrowOffsetOne : kArrowOffsetMore;
  bar.BringToPlace(*booster, place);

  card.BringToFrontLayer();
  // The block lasts 0.5 + 1.5 = 2 s, the length of the whole flight: growing takes the first 0.5
  // s, then turning and shrinking share the next 1.5 s.
  CardBoard::Seams().block->Raise(kWildTurnAfter + kWildTurnSeconds);
  eng::DOScale(card.transform(), {1, 1, 1}, kWildGrowSeconds).SetEase(eng::Ease::OutBack);
  eng::DOLocalRotate(card.transform(), {0, 0, kWildTurn}, kWildTurnSeconds, eng::RotateMode::FastBeyond360)
      .SetDelay(kWildTurnAfter)
      .SetEase(eng::Ease::InSine);
  eng::Ref<Card> ref(&card);
  const BoosterType kind = *booster;
  eng::DOScale(card.transform(), {0, 0, 0}, kWildShrinkSeconds)
      .SetDelay(kWildGrowSeconds)
      .SetEase(eng::Ease::InBack)
      .OnComplete([ref, kind, showUseDialog, offset] {
        if (!ref) return;
        PooledEffect::Spawn(ref->engine(), PooledEffect::kParticleExplode, ref->transform().position());
        TableBoosters& boosters = *CardBoard::Seams().boosters;
        boosters.UnlockSlot(kind);
        ref->Mata();
        if (showUseDialog && kind != BoosterType::Undo) boosters.ShowTryBoosterDialog(kind, offset);
      });
}

// Cuts only a card among the booster bar's targets; a click on another card returns early and
// leaves the sword aiming.
void SpecialCards::SwordCut(Card& card) {
  CardBoard* board = CardBoard::instance;
  if (!board || !IsTarget(card)) return;
  card.ExplodeWater();
  std::erase(board->Mesa, &card);
  CardBoard::Seams().boosters->SwordUsed();
  board->UsingJusticeSword = false;
  CortaCarta::Spawn(card.transform(), card.CardSprite());
  CardBoard::Seams().level->ShowScoreBonus(kHitPoints, card.transform().position());
  board->Stats.SetLastCard(&card);
  if (card.frontSprite) card.frontSprite->SetEnabled(false);
  if (card.backSprite) card.backSprite->SetEnabled(false);
  eng::Ref<Card> ref(&card);
  // The hidden card waits 1 s, drops to y -1000 almost at once, and only then is switched off.
  eng::DOMoveY(card.transform(), kCutFallTo, kCutFallSeconds).SetDelay(kCutFallAfter).OnComplete([ref] {
    if (ref) ref->gameObject().SetActive(false);
  });
  CardBoard::Seams().achievements->Add(achievements::kCardsCut, 1);
}

}  // namespace game
