/*
 * Reveals, opens and removes the obstacles on table cards, and handles the key and hammer cards
 * that act on them. A tool is either used at the press or kept on the board, with its possible
 * targets in the boosters' shared Targets() list until a release lands on one of them. Fire
 * follows the water count in the board's Stats on every fixed step, so bursting a water card
 * starts only the smoke and sound directly. Most effects finish in routines or tween callbacks,
 * which check that their card or board still exists where it may have gone.
 */
#include "table/CardObstacles.h"

#include <algorithm>
#include <vector>

#include "engine/animate/TweenShortcuts.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Routine.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/util/Random.h"
#include "table/AchievementNames.h"
#include "table/Card.h"
#include "table/CardBoard.h"
#include "table/HintDialog.h"
#include "table/InputBlock.h"
#include "table/TableAchievements.h"
#include "table/TableBoosters.h"
#include "table/effects/Hammer.h"
#include "table/effects/KeyUnlock.h"
#include "table/effects/PooledEffect.h"
#include "table/effects/RootUnlock.h"

namespace game {
namespace {

void Play(Card& card, const char* sound, float delay = 0) { card.engine().audio().Play(sound, 1, delay); }

void SpawnAt(Card& card, const char* effect) {
  const eng::Transform& t = card.transform();
  PooledEffect::Spawn(card.engine(), effect, t.position(), t.eulerAngles());
}

// Shows the obstacle picture fading in from transparent.
void FadeInPicture(Card& card) {
  eng::SpriteRenderer* picture = card.ObstacleSprite;
  if (!picture) return;
  picture->gameObject().SetActive(true);
  // The colour is set to clear white before the fade starts, so the picture begins invisible
  // whatever colour or alpha it had.
  eng::Color clear = eng::Color::White();
  clear.a = 0;
  picture->SetColor(clear);
  eng::DOFade(*picture, 1, CardObstacles::kRevealFadeSeconds);
}

eng::Routine RevealRoutine(Card* card, float wait) {
  co_await eng::Wait(wait);
  // The board is looked up after the wait, as the level may have closed meanwhile. The obstacle is
  // read late too, so one removed during the wait shows nothing.
  CardBoard* board = CardBoard::instance;
  if (!board) co_return;
  CoardBoardStatistics& stats = board->Stats;
  eng::SpriteRenderer* picture = card->ObstacleSprite;
  switch (card->Obstacle()) {
    case ObstacleKind::Rock2:
      // The rock drops onto the card and settles.
      if (picture) {
        picture->gameObject().SetActive(true);
        eng::Transform& t = picture->transform();
        // Starts the rock at 1.4 times its size, so that shrinking to 1 with a bounce looks like a
        // landing.
        t.SetLocalScale({1.4f, 1.4f, 1});
        eng::DOScale(picture->transform(), {1, 1, 1}, CardObstacles::kRockShowSeconds).SetEase(eng::Ease::OutBounce);
        FadeInPicture(*card);
      }
      SpawnAt(*card, PooledEffect::kRockDust);
      Play(*card, "sfx-rock");
      stats.TemHammerRock.push_back(card);
      // Waits out the 0.5 s drop before setting the same kind again, so that call does not overlap
      // the animation.
      co_await eng::Wait(CardObstacles::kRockShowSeconds);
      card->SetObstacle(card->Obstacle());
      break;
    case ObstacleKind::Water:
      FadeInPicture(*card);
      SpawnAt(*card, PooledEffect::kWaterCreate);
      Play(*card, "sfx_water");
      stats.TemWaterFire.push_back(card);
      break;
    case ObstacleKind::Root:
      FadeInPicture(*card);
      Play(*card, "sfx_vine");
      stats.TemVine.push_back(card);
      break;
    case ObstacleKind::Lock:
      FadeInPicture(*card);
      if (picture) {
        // The lock grows from nothing while it fades in; both take kRevealFadeSeconds and end
        // together.
        picture->transform().SetLocalScale({0, 0, 1});
        eng::DOScale(picture->transform(), {1, 1, 1}, CardObstacles::kRevealFadeSeconds).SetEase(eng::Ease::OutBack);
      }
      Play(*card, "sfx_lockshow");
      stats.TemCardKeyLock.push_back(card);
      break;
    // Nothing to reveal here: first-stage rocks and ice are not hidden during the deal, and
    // FireStep switches the flames on.
    case ObstacleKind::None:
    case ObstacleKind::Rock1:
    case ObstacleKind::Fire:
    case ObstacleKind::Ice:
      break;
  }
}

bool IsKey(const Card& card) { return card.Info.CardType == CardType::Key; }

// The obstacles a tool acts on.
bool Opens(const Card& tool, ObstacleKind obstacle) {
  // Any tool that is not a key is treated as a hammer, which works on both rock kinds.
  return IsKey(tool) ? obstacle == ObstacleKind::Lock : IsRock(obstacle);
}

// Opens or strikes `target` with the tool from `from`.
void UseTool(const Card& tool, eng::Vec3 from, Card& target) {
  if (IsKey(tool))
    KeyUnlock::Unlock(from, &target);
  else
    Hammer::UseHammer(from, &target);
}

bool IsTarget(const Card& card) {
  const std::vector<eng::Ref<Card>>& targets = CardBoard::Seams().boosters->Targets();
  // Compares by identity. A reference whose card is gone yields null and so matches nothing.
  return std::any_of(targets.begin(), targets.end(), [&](const eng::Ref<Card>& t) { return t.get() == &card; });
}

eng::Routine PuffLater(Card* card, float wait) {
  co_await eng::Wait(wait);
  card->KillFire();
}

}  // namespace

void CardObstacles::Reveal(Card& card) {
  if (card.Obstacle() == ObstacleKind::None) return;
  card.StartRoutine(RevealRoutine(&card, eng::Random::Range(kRevealWaitMin, kRevealWaitMax)));
}

void CardObstacles::LockFeedback(Card& card) {
  if (eng::SpriteRenderer* lock = card.ObstacleSprite) {
    eng::Transform& t = lock->transform();
    // A lock that is already moving is not shaken again, so quick clicks do not pile up shakes.
    // The sound still plays on each click.
    if (!card.engine().tweens().IsTweening(&t))
      eng::DOShakeRotation(t, kLockShakeSeconds, eng::Vec3(0, 0, kLockShakeStrength), kLockShakeVibrato,
                           Card::kShakeRandomness, true);
  }
  Play(card, "sfx_locked");
}

void CardObstacles::PressTool(Card& tool) {
  CardBoard* board = CardBoard::instance;
  if (!board || tool.CardPosition() != CardPosition::Mesa) return;
  std::vector<Card*> uncovered;
  // Only uncovered obstacles count towards immediate use. With two rocks, one of them covered, the
  // hammer strikes the open one at once; with both open, the player has to choose.
  for (Card* card : board->Mesa)
    if (Opens(tool, card->Obstacle()) && !card->CheckComCartasEmCima()) uncovered.push_back(card);
  if (uncovered.size() == 1) {
    UseTool(tool, tool.transform().position(), *uncovered.front());
    board->SetCanUseUndowNow(false);
    tool.Mata();
    return;
  }
  if (IsKey(tool))
    board->SetUsingKey(&tool);
  else
    board->UsingHammer = &tool;
  if (tool.frontSprite) tool.frontSprite->SetSprite(board->GetSprite("plaincard"));
  std::vector<eng::Ref<Card>>& targets = CardBoard::Seams().boosters->Targets();
  // Old targets are dropped first, so ReleaseTool accepts only cards this tool can open. Unlike
  // the test above, the new list includes covered cards.
  targets.clear();
  for (Card* card : board->Mesa)
    if (Opens(tool, card->Obstacle())) targets.emplace_back(card);
}

void CardObstacles::ReleaseTool(Card& card) {
  CardBoard* board = CardBoard::instance;
  if (!board) return;
  Card* key = board->UsingKey();
  Card* hammer = board->UsingHammer.get();
  if (!key && !hammer) return;
  // The press began on the tool, so the tool hears its release first: it is
  // handed to the card under the pointer at once, whichever fixed step the
  // level controller would see it in.
  if (&card == key || &card == hammer) {
    // For example, a key released over a locked card arrives here as the key's own release and is
    // passed on to the lock. The check against the card itself stops the call from repeating
    // endlessly.
    Card* under = board->FocusedCard.get();
    if (under && under != &card) ReleaseTool(*under);
    return;
  }
  // A release elsewhere changes nothing: the tool stays in hand and its targets remain for another
  // try.
  if (!IsTarget(card)) return;
  board->SetCanUseUndowNow(false);
  // Cleared after the target test and before the tool is used, so a second release of the same
  // tool finds no target.
  CardBoard::Seams().boosters->Targets().clear();
  if (key) {
    KeyUnlock::Unlock(board->Key ? board->Key->transform().position() : key->transform().position(), &card);
    // The key card lives on until its shrink ends, and the reference covers its being destroyed
    // sooner. The board lets go of it at once, and input is blocked for the same 0.5 s.
    eng::Ref<Card> going(key);
    eng::DOScale(key->transform(), {0, 0, 0}, kKeyShrinkSeconds).SetEase(eng::Ease::InBack).OnComplete([going] {
      if (going) going->Mata();
    });
    board->SetUsingKey(nullptr);
    CardBoard::Seams().block->Raise(kKeyReleaseBlock);
    if (CardBoard::Seams().hint->Open()) CardBoard::Seams().hint->Close();
    return;
  }
  // The start position is read before Mata removes the hammer card.
  Hammer::UseHammer(board->Hammer ? board->Hammer->transform().position() : hammer->transform().position(), &card);
  hammer->Mata();
  board->UsingHammer = nullptr;
}

void CardObstacles::ExplodeWater(Card& card) {
  CardBoard* board = CardBoard::instance;
  if (!board || card.Obstacle() != ObstacleKind::Water) return;
  board->SetCanUseUndowNow(false);
  // Clearing the obstacle makes a repeated call stop at the check above, so one water card bursts
  // once.
  card.SetObstacle(ObstacleKind::None);
  Play(card, "sfx_water");
  SpawnAt(card, PooledEffect::kWaterDust);
  for (Card* burning : board->Mesa)
    if (burning->Obstacle() == ObstacleKind::Fire)
      burning->StartRoutine(PuffLater(burning, eng::Random::Range(kFirePuffWaitMin, kFirePuffWaitMax)));
}

// Gives only the sound and a puff of smoke. The obstacle stays Fire until FireStep finds no water
// left and its shake ends.
void CardObstacles::KillFire(Card& card) {
  Play(card, "sfx_killfire");
  const eng::Vec3 at = card.Smoke ? card.Smoke->transform().position() : card.transform().position();
  if (eng::GameObject* smoke = PooledEffect::Spawn(card.engine(), PooledEffect::kSmoke, at))
    PooledEffect::Despawn(*smoke, kSmokeSeconds);
}

void CardObstacles::FireStep(Card& card) {
  CardBoard* board = CardBoard::instance;
  if (!board || board->NeedFinishFlyAnimation || !card.FireAnimation) return;
  const bool shown = board->PlayingAMaisDeUmSegundo() || board->EditorMode;
  card.FireAnimation->SetActive(shown);
  // The editor shows flames without applying the water balance. KillingFire turns back the steps
  // that keep coming during the shake, so the fire is put out and counted once.
  if (!shown || board->EditorMode || card.KillingFire) return;
  CoardBoardStatistics& stats = board->Stats;
  if (stats.WaterCards != 0) {
    // The flag starts the sound once rather than on every fixed step.
    if (!card.PlayingFireSound) {
      card.PlayingFireSound = true;
      Play(card, "sfx_fire");
    }
    // With FirePower 4 and WaterCards 2 the width is 30 * 2 / 4 = 15 while the height stays 30. A
    // zero FirePower gives full width and avoids the division.
    const float width = stats.FirePower > 0 ? kFireScale * stats.WaterCards / stats.FirePower : kFireScale;
    card.FireAnimation->transform().SetLocalScale({width, kFireScale, 1});
    return;
  }
  card.engine().audio().Stop("sfx_fire");
  Play(card, "sfx_killfire");
  for (eng::ParticleEmitter* flames : card.FireAnimation->GetComponentsInChildren<eng::ParticleEmitter>())
    flames->Stop();
  card.KillingFire = true;
  eng::Ref<Card> ref(&card);
  eng::DOShakeRotation(card.transform(), kFireOutShakeSeconds, eng::Vec3(0, 0, kFireOutShakeStrength),
                       Card::kShakeVibrato, Card::kShakeRandomness, true)
      .OnComplete([ref] {
        // The obstacle goes only after the shake, and the flags are reset so that the card could
        // burn again.
        if (!ref) return;
        ref->SetObstacle(ObstacleKind::None);
        ref->KillingFire = false;
        ref->PlayingFireSound = false;
      });
  CardBoard::Seams().achievements->Add(achievements::kFiresPutOut, 1);
}

void CardObstacles::CutRoot(Card& root, int pile) {
  CardBoard* board = CardBoard::instance;
  if (!board) return;
  Card* cutter = pile == 2 ? board->CartaDeckVirado2() : board->CartaDeckVirado();
  if (cutter) {
    // Erasing a card that is absent does nothing, so both piles can be tried. The pile's next card
    // becomes its top at once, while the cutter is still flying.
    std::erase(board->DeckVirado, cutter);
    std::erase(board->DeckVirado2, cutter);
    eng::Transform& t = cutter->transform();
    const eng::Vec3 at = root.transform().position();
    eng::DOMove(t, {at.x, at.y - kRootBelow, kRootNearer}, kRootFlySeconds).SetEase(eng::Ease::OutQuint);
    // 2880 degrees are eight full turns, spread over 2.5 s: the 1.5 s flight plus the 1 s fall.
    eng::DOLocalRotate(t, t.localEulerAngles() + eng::Vec3(0, 0, kRootSpin), kRootSpinSeconds,
                       eng::RotateMode::FastBeyond360);
    eng::Ref<Card> falling(cutter);
    eng::DOMoveY(t, kRootFallTo, kRootFallSeconds)
        .SetDelay(kRootFlySeconds)
        .SetEase(eng::Ease::OutBack)
        .OnComplete([falling] {
          if (falling) falling->gameObject().SetActive(false);
        });
  }
  Play(root, "sfx_rootunlock");
  eng::Ref<Card> ref(&root);
  // The root opens when the cutter reaches it, and opens even if the pile had no card to throw.
  root.engine().tweens().DelayedCall(kRootFlySeconds, [ref] {
    if (!ref) return;
    ref->SetObstacle(ObstacleKind::None);
    RootUnlock::Spawn(ref->engine(), ref->transform().position());
  });
  // The cut counts as a play at once, without waiting for the animation.
  board->Stats.SetLastCard(&root);
  board->SetCanUseUndowNow(false);
}

}  // namespace game
