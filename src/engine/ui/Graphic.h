#pragma once
// Base of everything a canvas draws: a colour, whether it takes pointer
// rays, a tint that selectables set for their states, and a version that
// grows with every visible change.

#include <cstdint>

#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace eng {

class Canvas;
class RectTransform;

class Graphic : public Component {
 public:
  Color color() const { return color_; }
  void SetColor(Color c);
  // Changes the alpha only (fades).
  void SetAlpha(float a) { SetColor({color_.r, color_.g, color_.b, a}); }
  // A multiplier on top of the colour, owned by transitions (button states,
  // a toggle's check mark), so game code can set the colour freely.
  Color tint() const { return tint_; }
  void SetTint(Color c);

  // Takes pointer rays where it is drawn.
  bool raycastTarget = true;

  uint64_t version() const { return version_; }
  RectTransform& rectTransform();
  const RectTransform& rectTransform() const;
  Canvas* canvas() const;
  // Colour x tint x the alpha of the canvas groups above.
  Color finalColor() const;
  // Whether the line meets this graphic's rectangle.
  virtual bool HitTest(Vec3 origin, Vec3 direction) const;
  // Whether anything of it can reach the screen now: enabled, in an active
  // object, not faded out by its canvas groups.
  virtual bool Shows() const;

 protected:
  // Records a change and, when it can show, asks for a redraw.
  void Touch();

 private:
  Color color_ = Color::White();
  Color tint_ = Color::White();
  uint64_t version_ = 0;
};

}  // namespace eng
