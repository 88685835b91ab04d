/*
 * Offers a booster by moving its real button out of the bar and into the prompt, then putting it
 * back. Show records the button's parent and index at once, but the move and the arrow's bob wait
 * for the dialog's callback. ShowInfo undoes both, closes the dialog and opens the use panel.
 * lifted_ is set just while the button is out of the bar, so RetornBoosterOldPos does nothing
 * before the lift or on a second call.
 */
#include "play/formTryBooster.h"

#include "engine/animate/TweenShortcuts.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Text.h"
#include "engine/util/Localization.h"
#include "play/LevelBooster.h"
#include "play/LevelBoosters.h"
#include "table/CardBoard.h"
#include "table/InputBlock.h"
#include "ui/Dialogs.h"

namespace game {

bool formTryBooster::FormTryBoosterVisible = false;

// Only one prompt lives at a time; a level left while it showed takes the flag with it.
void formTryBooster::OnDestroy() { FormTryBoosterVisible = false; }

void formTryBooster::Show(LevelBooster& _Booster, bool Mistake, float _Delay, int ArrowOffSet) {
  Booster = &_Booster;
  if (label) label->SetText(engine().localization().GetTranslation(Mistake ? "firstmistake" : "trybooster"));
  CardBoard::Seams().block->Raise(_Delay);
  eng::Transform& button = _Booster.transform();
  // Read before the callback reparents the button; read later, they would name the prompt's own
  // holder.
  oldParent = button.parent();
  oldIndex = button.GetSiblingIndex();
  if (ArrowBooster) {
    const eng::Vec3 p = ArrowBooster->localPosition();
    ArrowBooster->SetLocalPosition({static_cast<float>(ArrowOffSet) + kArrowSlotX, p.y, 0});
  }
  if (Button) Button->SetAsLastSibling();
  eng::Ref<formTryBooster> self(this);
  eng::Ref<LevelBooster> offered(&_Booster);
  Dialogs::ShowDialog(*this, _Delay, ShowDialogEffect::Fade, [self, offered] {
    if (!self || !offered) return;
    if (self->Button) offered->transform().SetParent(self->Button.get(), true);
    offered->transform().SetAsLastSibling();
    self->lifted_ = offered;
    FormTryBoosterVisible = true;
    if (!self->ArrowHelp) return;
    self->arrowRest_ = self->ArrowHelp->localPosition();
    eng::DOLocalMove(*self->ArrowHelp, kArrowBob, kArrowBobSeconds)
        .SetRelative()
        .SetEase(eng::Ease::InOutSine)
        .SetLoops(-1, eng::LoopType::Yoyo);
  });
}

void formTryBooster::RetornBoosterOldPos() {
  if (!lifted_ || !oldParent) return;
  eng::Transform& button = lifted_->transform();
  button.SetParent(oldParent.get(), true);
  button.SetSiblingIndex(oldIndex);
  lifted_ = nullptr;
}

void formTryBooster::ShowInfo() {
  // Taken before RetornBoosterOldPos clears lifted_. A press that comes before the lift falls back
  // on Booster.
  LevelBooster* offered = lifted_ ? lifted_.get() : Booster.get();
  RetornBoosterOldPos();
  FormTryBoosterVisible = false;
  // arrowRest_ is recorded when the bob starts, so the arrow is put back just when a tween was
  // really killed.
  if (ArrowHelp && engine().tweens().Kill(eng::TweenKey(*ArrowHelp)) > 0) ArrowHelp->SetLocalPosition(arrowRest_);
  Dialogs::CloseDialog(*this);
  if (!offered || !LevelBoosters::instance) return;
  offered->UseInfoVisible = true;
  LevelBoosters::instance->ShowUseInfo(*offered);
}

}  // namespace game
