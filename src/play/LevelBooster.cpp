/*
 * Drives one booster button: its count, its locked look, and what a click leads to. The stock, the
 * unlocked flag and the gold live in the player profile, reached through LevelBoosters::instance;
 * Qtde is only the last value shown. A click leads to the use panel, the shop or the try prompt,
 * depending on lock and stock, and buying or unlocking writes the profile first and animates
 * afterwards.
 */
#include "play/LevelBooster.h"

#include <algorithm>

#include "core/PlayerSaveData.h"
#include "engine/animate/TweenShortcuts.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/util/Format.h"
#include "play/BuyBooster.h"
#include "play/LevelBoosters.h"
#include "play/formTryBooster.h"
#include "table/effects/GoldUse.h"
#include "table/effects/PooledEffect.h"

namespace game {

LevelBooster* LevelBooster::BoosterUndo = nullptr;

namespace {

// Null while no LevelBoosters exists; counts then read as 0 and purchases fail.
PlayerSaveData* Profile() { return LevelBoosters::instance ? &LevelBoosters::instance->Profile() : nullptr; }

}  // namespace

eng::GameObject* LevelBooster::CountBadge() const {
  eng::Transform* parent = labelQtde ? labelQtde->transform().parent() : nullptr;
  return parent ? &parent->gameObject() : nullptr;
}

int LevelBooster::Count() const {
  const PlayerSaveData* p = Profile();
  return p ? p->Boosters.Count(Booster) : 0;
}

void LevelBooster::AddCount(int amount) {
  // The stock cannot go below zero: 2 with an amount of -5 becomes 0.
  if (PlayerSaveData* p = Profile()) p->Boosters.Count(Booster) = std::max(0, p->Boosters.Count(Booster) + amount);
  UpdateBoosters();
}

void LevelBooster::Start() {
  const PlayerSaveData* p = Profile();
  // Without a profile the button counts as locked too.
  Locked = !(p && p->Boosters.Unlocked(Booster));
  if (Booster == BoosterType::Undo) BoosterUndo = this;
  if (itemSprite) itemSprite->SetSprite(Locked ? kLockedSprite : BoosterSprite);
  if (Locked) {
    if (eng::GameObject* badge = CountBadge()) badge->SetActive(false);
    if (labelPlus) labelPlus->SetActive(false);
  }
  UpdateBoosters();
}

void LevelBooster::Update() {
  // The count is read again every kRefreshFrames frames, so changes made elsewhere in the profile
  // reach the label without an event.
  if (engine().time().frameCount % kRefreshFrames == 0) UpdateBoosters();
}

void LevelBooster::OnDestroy() {
  if (BoosterUndo == this) BoosterUndo = nullptr;
}

void LevelBooster::UpdateBoosters() { UpdateQtde(Count()); }

void LevelBooster::UpdateQtde(int value) {
  Qtde = value;
  if (labelQtde) labelQtde->SetText(eng::Format("{0}", value));
}

void LevelBooster::ClickBooster() {
  if (Locked) {
    engine().audio().Play("sfx_wrongcard");
    return;
  }
  // The stock is read again before the choice, since Qtde may be some frames old. Zero leads to
  // the shop, anything else to the use panel.
  UpdateBoosters();
  if (Qtde == 0) {
    ShowInfo();
    return;
  }
  // Keeps a second click from opening the panel again while it is shown.
  if (UseInfoVisible) return;
  if (formTryBooster::FormTryBoosterVisible && LevelBoosters::TryPrompt()) {
    LevelBoosters::TryPrompt()->ShowInfo();
    return;
  }
  engine().audio().Play("sfx_show");
  UseInfoVisible = true;
  if (LevelBoosters::instance) LevelBoosters::instance->ShowUseInfo(*this);
}

void LevelBooster::ShowInfo() {
  // While the try prompt holds this button, the badge hands over as the button does.
  if (formTryBooster::FormTryBoosterVisible && LevelBoosters::TryPrompt()) {
    LevelBoosters::TryPrompt()->ShowInfo();
    return;
  }
  if (Locked) return;
  engine().audio().Play("sfx_show");
  if (LevelBoosters::instance && LevelBoosters::instance->Shop) LevelBoosters::instance->Shop->Show(*this);
}

// Grants one booster along with the unlock. The profile and Locked change at once, so the button
// works even if the animation is cut short: the locked picture fades out, the booster's own fades
// in, then the badge and the plus sign that Start had hidden appear.
void LevelBooster::Unlock() {
  if (PlayerSaveData* p = Profile()) {
    p->Boosters.Unlocked(Booster) = true;
    p->Boosters.Count(Booster) += 1;
  }
  UpdateBoosters();
  engine().tweens().Kill(eng::TweenKey(transform()));
  engine().audio().Play("sfx_show");
  Locked = false;
  if (!itemSprite) return;
  // The button can be destroyed between the fades, so each callback tests this reference before
  // using it.
  eng::Ref<LevelBooster> self(this);
  eng::DOFade(*itemSprite, 0, kUnlockFadeSeconds).OnComplete([self] {
    if (!self || !self->itemSprite) return;
    self->itemSprite->SetSprite(self->BoosterSprite);
    eng::DOFade(*self->itemSprite, 1, kUnlockFadeSeconds).SetDelay(kUnlockFadeInAfter).OnStart([self] {
      if (!self) return;
      self->engine().audio().Play("sfx_show");
      if (eng::GameObject* badge = self->CountBadge()) {
        badge->SetActive(true);
        // Only x and y start at zero; the badge then grows to full size.
        badge->transform().SetLocalScale({0, 0, 1});
        eng::DOScale(badge->transform(), {1, 1, 1}, kBadgeGrowSeconds).SetEase(eng::Ease::OutBack);
      }
      if (self->labelPlus) {
        self->labelPlus->SetActive(true);
        if (auto* plus = self->labelPlus->GetComponent<eng::Image>()) {
          plus->SetAlpha(0);
          eng::DOFade(*plus, 1, kPlusFadeSeconds);
        }
      }
    });
  });
}

void LevelBooster::ExplodeParticle() {
  PooledEffect::Spawn(engine(), PooledEffect::kParticleExplode, transform().position());
  engine().audio().Play("sfx_book_item");
}

bool LevelBooster::BuyBooster(int qtde, bool free) {
  int price = 0;
  if (!free) price = qtde == 5 ? Price5X : qtde == 2 ? Price2X : qtde == 1 ? Price : 0;
  PlayerSaveData* p = Profile();
  // Checked before anything changes, so a refusal costs nothing. Gold equal to the price is
  // enough: 100 gold buys at 100 but not at 101.
  if (!p || p->Gold < price) return false;
  engine().audio().Play("sfx_use_coin");
  if (!free) {
    p->SetGold(p->Gold - price);
    // The spent gold is shown at the count label, or at the button itself when it has no label.
    GoldUse::Spawn(price, labelQtde ? labelQtde->transform().position() : transform().position());
  }
  AddCount(qtde);
  if (eng::GameObject* badge = CountBadge())
    eng::DOPunchScale(badge->transform(), {kBuyPunch, kBuyPunch, 0}, kBuyPunchSeconds, 1, 0);
  return true;
}

}  // namespace game
