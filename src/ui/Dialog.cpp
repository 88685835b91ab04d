/*
 * Remembers where a dialog rests and puts it back there, so that Dialogs can animate its transform
 * freely. KeepRest has to run before ReturnToRest, which otherwise does nothing.
 */
#include "ui/Dialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/Dialogs.h"

namespace game {

void Dialog::CloseDialog() { Dialogs::CloseDialog(*this); }

void Dialog::KeepRest() {
  if (restKnown_) return;
  restKnown_ = true;
  rest_ = transform().localPosition();
  if (auto* rect = gameObject().GetComponent<eng::RectTransform>())
    rest_ = {rect->anchoredPosition().x, rect->anchoredPosition().y, rest_.z};
}

void Dialog::ReturnToRest() {
  if (!restKnown_) return;
  if (auto* rect = gameObject().GetComponent<eng::RectTransform>()) {
    rect->SetAnchoredPosition({rest_.x, rest_.y});
    // Read again after the anchored position is set, so x and y keep what that call produced and
    // only z is restored.
    const eng::Vec3 p = transform().localPosition();
    transform().SetLocalPosition({p.x, p.y, rest_.z});
  } else {
    transform().SetLocalPosition(rest_);
  }
}

void Dialog::OnDestroy() { std::erase(Dialogs::Modals, eng::Ref<Dialog>(this)); }

}  // namespace game
