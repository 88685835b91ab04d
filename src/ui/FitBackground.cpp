/*
 * Recomputes a centred, covering size in Fit, at the start and whenever the parent's size differs
 * from fittedTo_.
 */
#include "ui/FitBackground.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

eng::Vec2 FitBackground::Envelope(eng::Vec2 box, float aspect) {
  if (box.x <= 0 || box.y <= 0 || aspect <= 0) return box;
  // The larger side is kept and the other grows: a 1024 x 768 box (1.33) is narrower than 1430 :
  // 768 (1.86), so it gives 1430 x 768.
  return box.x / box.y > aspect ? eng::Vec2{box.x, box.x / aspect} : eng::Vec2{box.y * aspect, box.y};
}

void FitBackground::Start() { Fit(); }

// The parent follows the screen's shape, so the fit is redone when it changes.
void FitBackground::LateUpdate() {
  const eng::Vec2 parent = eng::RectTransform::Of(gameObject()).parentRect().size();
  if (parent.x != fittedTo_.x || parent.y != fittedTo_.y) Fit();
}

void FitBackground::Fit() {
  eng::RectTransform& rect = eng::RectTransform::Of(gameObject());
  fittedTo_ = rect.parentRect().size();
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect.SetPivot({0.5f, 0.5f});
  rect.SetAnchoredPosition({0, 0});
  rect.SetSizeDelta(Envelope(fittedTo_, kAspect));
}

}  // namespace game
