/*
 * Shows one book entry and follows it by polling. FixedUpdate refreshes the count and consumes two
 * requests left in the entry: NeedShowAnimation starts WriteIn, and AllFound 0 plays the
 * completion sounds. Because the flags live in the profile's entry, the code that sets them needs
 * no reference to this line.
 */
#include "map/BookIngredient.h"

#include "core/BookItem.h"
#include "core/Main.h"
#include "engine/animate/TweenShortcuts.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/util/Format.h"
#include "engine/util/Localization.h"

namespace game {
namespace {

Player* ActivePlayer() { return Main::main ? Main::main->player() : nullptr; }

std::string Underlined(const std::string& text, bool on) { return on ? "<u>" + text + "</u>" : text; }

}  // namespace

// Looks the entry up afresh on each call. The pointer goes stale when BookItems grows, so use it
// at once and do not store it.
BookItem* BookIngredient::Item() const {
  Player* player = ActivePlayer();
  if (!player || index_ < 0 || index_ >= static_cast<int>(player->SaveData.BookItems.size())) return nullptr;
  return &player->SaveData.BookItems[static_cast<size_t>(index_)];
}

std::string BookIngredient::CountText(const BookItem& item) {
  return eng::Format("{0}/{1}", item.QtdeFound, item.Qtde);
}

// Keeps the translated name so that SetUnderlined can rebuild the label without the tags piling
// up.
void BookIngredient::SetBookItem(int index) {
  index_ = index;
  const BookItem* item = Item();
  if (!item) return;
  name_ = engine().localization().GetTranslation(item->Name);
  underlined_ = false;
  if (labelName) labelName->SetText(name_);
  if (labelQtde) labelQtde->SetText(CountText(*item));
  // A needed quantity of -1 marks an entry without a count; its name takes over the space.
  if (item->Qtde == -1) {
    if (labelQtde) labelQtde->gameObject().SetActive(false);
    if (labelName) {
      eng::RectTransform& rect = eng::RectTransform::Of(labelName->gameObject());
      rect.SetSizeWithCurrentAnchors(eng::RectTransform::Axis::Horizontal, kObjectNameWidth);
      rect.SetAnchoredPositionX(kObjectNameX);
    }
  }
}

void BookIngredient::SetUnderlined(bool underlined) {
  // FixedUpdate calls this on every step, so an unchanged state must not rewrite the name.
  if (underlined == underlined_) return;
  underlined_ = underlined;
  const BookItem* item = Item();
  if (labelName) labelName->SetText(Underlined(name_, underlined));
  if (labelQtde && item) labelQtde->SetText(Underlined(CountText(*item), underlined));
}

// A find rewrites just the count. A new line writes its name from 0.5 s for 1.2 s, and the count
// follows at 1.7 s, just as the name ends.
void BookIngredient::WriteIn(bool found, int activeLevel) {
  eng::AudioManager& audio = engine().audio();
  if (found) {
    if (labelQtde) {
      // Hidden at once, because the tween that reveals the characters starts only after its delay.
      labelQtde->SetMaxVisibleCharacters(0);
      eng::DOVisibleCharacters(*labelQtde, labelQtde->characterCount(), kCountSeconds).SetDelay(kRecountDelay);
    }
    audio.Play("sfx_book_item", 1, kItemSoundDelay);
    audio.Play("sfx_write_small", 1, kRecountDelay);
  } else {
    if (labelName) {
      labelName->SetMaxVisibleCharacters(0);
      eng::DOVisibleCharacters(*labelName, labelName->characterCount(), kNameSeconds).SetDelay(kNameDelay);
    }
    if (labelQtde) {
      labelQtde->SetMaxVisibleCharacters(0);
      eng::DOVisibleCharacters(*labelQtde, labelQtde->characterCount(), kCountSeconds).SetDelay(kCountDelay);
    }
    audio.Play("sfx_writing", 1, kNameDelay);
  }
  if (activeLevel > 1 && Glow) {
    // Two yoyo loops take the glow from 0 up to 0.6 and back to 0, so nothing has to switch it off
    // afterwards.
    Glow->SetAlpha(0);
    eng::DOFade(*Glow, kGlowAlpha, kGlowSeconds)
        .SetDelay(kGlowDelay)
        .SetLoops(2, eng::LoopType::Yoyo)
        .SetEase(eng::Ease::InOutSine);
  }
}

void BookIngredient::FixedUpdate() {
  BookItem* item = Item();
  if (!item) return;
  // Must come before WriteIn, which reads the label's character count to know how far to reveal
  // it.
  if (labelQtde) labelQtde->SetText(Underlined(CountText(*item), underlined_));
  Player* player = ActivePlayer();
  const int activeLevel = player ? player->SaveData.ActiveLevel : 1;
  if (item->NeedShowAnimation) {
    // Cleared before playing, so one request gives one animation.
    item->NeedShowAnimation = false;
    if (activeLevel > 1 && GlowEye) GlowEye->SetActive(true);
    // No finds yet means the entry is new and writes itself in whole; otherwise just its count is
    // rewritten.
    WriteIn(item->QtdeFound != 0, activeLevel);
  }
  // 0 means completed but not yet announced, and 1 means announced. Storing 1 in the entry keeps
  // the line underlined without repeating the sounds.
  if (item->AllFound == 0) {
    item->AllFound = 1;
    engine().audio().Play("sfx_writing", 1, kItemSoundDelay);
    // The audio manager's delays run on real time, so game speed does not stretch it.
    engine().audio().Play("sfx_book_completed", 1, kCompletedSoundDelay);
  }
  SetUnderlined(item->AllFound == 1);
}

}  // namespace game
