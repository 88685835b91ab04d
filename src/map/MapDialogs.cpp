/*
 * Decides on each fixed step what the map's story does next: wait, start a step, give the book
 * hint or report idle. The hint spans two methods: ShowBookHint raises the book button and hands
 * its old sibling index to the bubble's close action, and EndBookHint uses that index to undo the
 * change. PlayerHelp.Book in the profile records that the hint was given, which opens the way to
 * Map.NoDialogs.
 */
#include "map/MapDialogs.h"

#include "core/Main.h"
#include "engine/animate/TweenShortcuts.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Localization.h"
#include "map/Map.h"
#include "map/StoryScript.h"
#include "map/formMapHelp.h"
#include "ui/Dialogs.h"
#include "ui/ScaleUpDown.h"

namespace game {

MapDialogs* MapDialogs::instance = nullptr;

void MapDialogs::Awake() { instance = this; }

void MapDialogs::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void MapDialogs::FixedUpdate() {
  // Counts on below 0 and also while a dialog is open, so a wait can run out behind one.
  DialogWaitTickCount -= engine().time().fixedDeltaTime;
  if (DialogWaitTickCount > 0 || !Dialogs::Modals.empty()) return;
  if (Script && Script->StartDueStep()) return;
  Player* player = Main::main ? Main::main->player() : nullptr;
  if (!player) return;
  if (player->SaveData.PlayerHelp.Book) {
    if (Map::instance) Map::instance->NoDialogs = true;
  } else {
    ShowBookHint();
  }
}

void MapDialogs::ShowBookHint() {
  Player* player = Main::main ? Main::main->player() : nullptr;
  if (!player || !formMapHelp) return;
  formMapHelp->Show(engine().localization().GetTranslation("tutorial_book"), false);
  // Set as soon as the bubble is shown, so the next free step reports idle instead of repeating
  // the hint.
  player->SaveData.PlayerHelp.Book = true;

  if (ArrowHelp && Book) {
    eng::RectTransform& arrow = *ArrowHelp;
    arrow.gameObject().SetActive(true);
    arrow.transform().SetAsLastSibling();
    // With the book's own anchors, the same anchored position means the same place. For a book at
    // y 100 the arrow bobs between 300 and 350.
    arrow.SetAnchors(Book->anchorMin(), Book->anchorMax());
    arrow.SetAnchoredPosition(Book->anchoredPosition() + eng::Vec2{0, kArrowAbove});
    arrow.transform().SetLocalEulerAngles({0, 0, kArrowTurn});
    arrow.transform().SetLocalScale({0, 0, 1});
    eng::DOScale(arrow.transform(), kArrowScale, kArrowGrowSeconds).SetEase(eng::Ease::OutBack);
    eng::DOAnchorPosY(arrow, arrow.anchoredPosition().y + kArrowBob, kArrowBobSeconds)
        .SetEase(eng::Ease::InOutSine)
        .SetLoops(-1, eng::LoopType::Yoyo);
  }
  int siblingIndex = -1;
  if (Book) {
    eng::Transform& book = Book->transform();
    // Read before the move to last place, which would lose it; -1 means there is no book to put
    // back.
    siblingIndex = book.GetSiblingIndex();
    book.SetAsLastSibling();
    eng::DOScale(book, 1.0f, kBookGrowSeconds).SetEase(eng::Ease::OutBack);
  }
  engine().audio().Play("sfx_show");
  eng::Ref<MapDialogs> self(this);
  formMapHelp->OnHelpClosed = [self, siblingIndex] {
    if (self) self->EndBookHint(siblingIndex);
  };
}

void MapDialogs::EndBookHint(int siblingIndex) {
  if (ArrowHelp) {
    eng::Transform& arrow = ArrowHelp->transform();
    // The bob loops without end, so it has to be killed here.
    engine().tweens().Kill(eng::TweenKey(*ArrowHelp));
    eng::Ref<eng::RectTransform> ref = ArrowHelp;
    eng::DOScale(arrow, 0.0f, kArrowShrinkSeconds).SetEase(eng::Ease::InBack).OnComplete([ref] {
      if (ref) ref->gameObject().SetActive(false);
    });
  }
  if (!Book) return;
  eng::Transform& book = Book->transform();
  if (siblingIndex >= 0) book.SetSiblingIndex(siblingIndex);
  // The bubble may close within the half second of growth, and two tweens must not drive one
  // scale. ScaleUpDown is enabled only once the book rests at 1.
  engine().tweens().Kill(eng::TweenKey(book));
  eng::Ref<eng::RectTransform> ref = Book;
  eng::DOScale(book, 1.0f, kBookGrowSeconds).SetEase(eng::Ease::OutBack).OnComplete([ref] {
    if (!ref) return;
    if (auto* breath = ref->gameObject().GetComponent<ScaleUpDown>()) breath->SetEnabled(true);
  });
}

}  // namespace game
