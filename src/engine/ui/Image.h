#pragma once
// A picture on a canvas: a sprite by name (none draws the plain colour),
// drawn simple (optionally keeping the sprite's aspect), nine-sliced, or
// filled (horizontally, vertically or radially up to fillAmount).

#include <string>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/render/DrawTypes.h"
#include "engine/ui/Graphic.h"

namespace eng {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Fill origins: horizontal Left/Right, vertical Bottom/Top, radial Bottom/Right/Top/Left.
  enum Origin { Left = 0, Right = 1, Bottom = 0, Top = 1 };
  enum RadialOrigin { RadialBottom = 0, RadialRight = 1, RadialTop = 2, RadialLeft = 3 };

  const std::string& sprite() const { return sprite_; }
  void SetSprite(std::string name);
  Type type() const { return type_; }
  void SetType(Type t);
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m);
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin);
  float fillAmount() const { return fillAmount_; }
  // Clamped to [0, 1].
  void SetFillAmount(float amount);
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool clockwise);
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool keep);
  bool fillCenter() const { return fillCenter_; }
  void SetFillCenter(bool fill);

  // Appends the triangles of this image (three vertices each) in its
  // rectangle's space, with the given colour.
  void BuildMesh(const SpriteMetrics& sprite, Color color, std::vector<DrawVertex>& out) const;
  // The rectangle a simple image covers (smaller than the element's with preserveAspect).
  Rect drawRect(const SpriteMetrics& sprite) const;
  // Also false while its rectangle has no area (a bar at zero width).
  bool Shows() const override;

 private:
  std::string sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  int fillOrigin_ = 0;
  float fillAmount_ = 1;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
  bool fillCenter_ = true;
};

}  // namespace eng
