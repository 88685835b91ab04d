/*
 * Fills the booster shop for one booster and handles buying from it. Show stores the booster that
 * the later calls act on, so it has to come first. The paid buttons and the rewarded video all end
 * in Buy, which leaves the purchase to the booster and closes nothing itself: its callers close
 * the dialog on success, and on failure it plays the short-of-gold note.
 */
#include "play/BuyBooster.h"

#include <string>

#include "core/RewardedAds.h"
#include "engine/animate/TweenShortcuts.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/util/Localization.h"
#include "play/LevelBooster.h"
#include "ui/Dialogs.h"

namespace game {
namespace {

eng::Transform* ChildOf(eng::Transform* t, int index) {
  return t && t->childCount() > index ? t->GetChild(index) : nullptr;
}

// Climbs from the coin through its parents to the nearest button; null if there is none.
eng::Button* ButtonHolding(eng::Transform* item) {
  for (eng::Transform* t = item; t; t = t->parent())
    if (auto* button = t->gameObject().GetComponent<eng::Button>()) return button;
  return nullptr;
}

}  // namespace

void BuyBooster::Show(game::LevelBooster& levelBooster) {
  LevelBooster = &levelBooster;
  // Decided once per showing: the free and the paid single-unit buttons replace each other, and a
  // video that becomes ready later does not swap them.
  const bool free = Ads && Ads->RewardedAdIsReady();
  if (BtBuy1Free) BtBuy1Free->gameObject().SetActive(free);
  if (BtBuy1) BtBuy1->gameObject().SetActive(!free);
  const std::string mini = levelBooster.sprite + "_mini";
  for (eng::Image* icon : {BoosterSprite1.get(), BoosterSprite1Free.get(), BoosterSprite2.get(), BoosterSprite5.get()})
    if (icon) icon->SetSprite(mini);
  const eng::Localization& texts = engine().localization();
  if (BoosterTitle) BoosterTitle->SetText(texts.GetTranslation(levelBooster.sprite));
  if (BoosterInfo) BoosterInfo->SetText(texts.GetTranslation(levelBooster.info));
  if (BoosterPrice1) BoosterPrice1->SetText(std::to_string(levelBooster.Price));
  if (BoosterPrice2) BoosterPrice2->SetText(std::to_string(levelBooster.Price2X));
  if (BoosterPrice5) BoosterPrice5->SetText(std::to_string(levelBooster.Price5X));
  for (eng::Transform* coin : {SpriteCoin1.get(), SpriteCoin2.get(), SpriteCoin5.get()}) {
    if (eng::Transform* note = ChildOf(coin, 1)) {
      // Settles a note still animating from an earlier failed purchase before hiding it, so the
      // shop does not reopen with it showing.
      engine().tweens().Complete(eng::TweenKey(*note));
      note->SetLocalScale({0, 0, 1});
    }
  }
  Dialogs::ShowDialog(*this);
}

void BuyBooster::Buy1() {
  if (Buy(1, SpriteCoin1.get(), false)) Close();
}
void BuyBooster::Buy2() {
  if (Buy(2, SpriteCoin2.get(), false)) Close();
}
void BuyBooster::Buy5() {
  if (Buy(5, SpriteCoin5.get(), false)) Close();
}

void BuyBooster::Buy1Free() {
  if (!Ads) return;
  eng::Ref<BuyBooster> self(this);
  Ads->ShowRewardedAd(
      [self] {
        // The dialog may be gone by the time the video ends, hence the test before use. The unit
        // is bought only in this callback, not when the video starts.
        if (self && self->Buy(1, self->SpriteCoin1.get(), true)) self->Close();
      },
      {});
}

bool BuyBooster::Buy(int qtde, eng::Transform* item, bool free) {
  if (LevelBooster && LevelBooster->BuyBooster(qtde, free)) return true;
  eng::Button* button = ButtonHolding(item);
  // Locks the button while the note plays, so another press cannot restart the animation halfway.
  if (button) button->SetInteractable(false);
  eng::TweenManager& tweens = engine().tweens();
  if (eng::Transform* price = ChildOf(item, 0)) {
    tweens.Complete(eng::TweenKey(*price));
    eng::DOScale(*price, {0, 0, 1}, kNoteSeconds);
    // The price returns after 0.3 + 2 = 2.3 seconds, just as the note begins to shrink; both are
    // finished at about 2.6 seconds.
    eng::DOScale(*price, {1, 1, 1}, kNoteSeconds).SetDelay(kNoteSeconds + kNoteHold).SetEase(eng::Ease::OutBack);
  }
  if (eng::Transform* note = ChildOf(item, 1)) {
    tweens.Complete(eng::TweenKey(*note));
    eng::DOScale(*note, {1, 1, 1}, kNoteSeconds).SetEase(eng::Ease::OutBack);
    eng::Ref<eng::Button> again(button);
    eng::DOScale(*note, {0, 0, 1}, kNoteSeconds)
        .SetDelay(kNoteSeconds + kNoteHold)
        .SetEase(eng::Ease::InBack)
        .OnComplete([again] {
          // The button is unlocked when the note has gone. Without a note child, the branch below
          // unlocks it at once.
          if (again) again->SetInteractable(true);
        });
  } else if (button) {
    button->SetInteractable(true);
  }
  engine().audio().Play("sfx_wrongcard");
  return false;
}

void BuyBooster::Use() {
  if (!LevelBooster || LevelBooster->Count() <= 0) return;
  // The shop closes before the click, so the booster starts with this dialog already dismissed.
  Close();
  LevelBooster->ClickBooster();
}

void BuyBooster::Close() { Dialogs::CloseDialog(*this); }

}  // namespace game
