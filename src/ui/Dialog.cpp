#include "ui/Dialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/Dialogs.h"

namespace game {

void Dialog::CloseDialog() { Dialogs::CloseDialog(*this); }

void Dialog::ReturnToRest() {
  if (auto* rect = gameObject().GetComponent<eng::RectTransform>()) {
    rect->SetAnchoredPosition({rest_.x, rest_.y});
    const eng::Vec3 p = transform().localPosition();
    transform().SetLocalPosition({p.x, p.y, rest_.z});
  } else {
    transform().SetLocalPosition(rest_);
  }
}

void Dialog::Awake() {
  Dialogs::ConnectKeys();
  rest_ = transform().localPosition();
  if (auto* rect = gameObject().GetComponent<eng::RectTransform>()) {
    const eng::Vec2 anchored = rect->anchoredPosition();
    rest_ = {anchored.x, anchored.y, rest_.z};
  }
}

void Dialog::OnDestroy() { std::erase(Dialogs::Modals, eng::Ref<Dialog>(this)); }

}  // namespace game
