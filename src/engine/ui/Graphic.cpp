/*
 * Keeps the colour, tint and version of a drawn element, and asks for a redraw when a change can
 * be seen.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace eng {

// The version grows even while hidden, but the redraw waits on Shows(), which is virtual, so a
// subclass can narrow it. Shows() needs the game object, hence the check before it.
void Graphic::Touch() {
  ++version_;
  if (hasGameObject() && Shows()) engine().RequestRedraw();
}

bool Graphic::Shows() const { return isActiveAndEnabled() && CanvasGroup::Resolve(transform()).alpha > 0; }

void Graphic::SetColor(Color c) {
  if (c == color_) return;
  color_ = c;
  Touch();
}

void Graphic::SetTint(Color c) {
  if (c == tint_) return;
  tint_ = c;
  Touch();
}

RectTransform& Graphic::rectTransform() { return RectTransform::Of(gameObject()); }

const RectTransform& Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

Canvas* Graphic::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

// Group alpha is resolved on each call, not stored.
Color Graphic::finalColor() const {
  Color c = color_ * tint_;
  c.a *= CanvasGroup::Resolve(transform()).alpha;
  return c;
}

bool Graphic::HitTest(Vec3 origin, Vec3 direction) const { return rectTransform().Intersect(origin, direction); }

}  // namespace eng
