/*
 * Holds an image's sprite settings and turns them into triangles for drawing. Each setter ignores
 * an unchanged value and otherwise calls Touch, which raises the version and may request a redraw.
 * BuildMesh appends to the caller's vertex list, taking one of three paths: a nine-part grid for
 * sliced images, a single quad for simple or completely filled ones, and a cropped quad or a
 * triangle fan for partial fills.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

// Two triangles that share the diagonal from p0, the minimum corner, to p1, the maximum corner.
void Quad(std::vector<DrawVertex>& out, Vec2 p0, Vec2 p1, Vec2 uv0, Vec2 uv1, Color c) {
  DrawVertex a{p0, uv0, c}, b{{p0.x, p1.y}, {uv0.x, uv1.y}, c}, d{p1, uv1, c}, e{{p1.x, p0.y}, {uv1.x, uv0.y}, c};
  out.insert(out.end(), {a, b, d, a, d, e});
}

// Where a ray from the centre at `degrees` leaves the rectangle, the angle
// taken in the sprite's square texture space (so 45 degrees reaches a corner).
Vec2 Boundary(const Rect& r, float degrees) {
  float a = degrees * kDeg2Rad;
  Vec2 d{std::cos(a), std::sin(a)};
  // Stretches the direction until its larger component is 1, which puts it on the edge of a
  // square. In a 200 x 100 rectangle, 45 degrees gives the offset (100, 50), the corner.
  float t = 1 / std::max(std::fabs(d.x), std::fabs(d.y));
  return {r.center().x + d.x * t * r.width * 0.5f, r.center().y + d.y * t * r.height * 0.5f};
}

// fmod keeps the sign of its input, so a negative remainder is lifted by a full turn: -90 becomes
// 270.
float Wrap360(float a) {
  a = std::fmod(a, 360.0f);
  return a < 0 ? a + 360 : a;
}

}  // namespace

bool Image::Shows() const {
  if (!Graphic::Shows()) return false;
  const auto* rt = gameObject().GetComponent<RectTransform>();
  const Vec2 size = rt ? rt->size() : Vec2{};
  return size.x != 0 && size.y != 0;
}

void Image::SetSprite(std::string name) {
  if (name == sprite_) return;
  sprite_ = std::move(name);
  Touch();
}

void Image::SetType(Type t) {
  if (t == type_) return;
  type_ = t;
  Touch();
}

void Image::SetFillMethod(FillMethod m) {
  if (m == fillMethod_) return;
  fillMethod_ = m;
  Touch();
}

void Image::SetFillOrigin(int origin) {
  if (origin == fillOrigin_) return;
  fillOrigin_ = origin;
  Touch();
}

void Image::SetFillAmount(float amount) {
  // Clamped before the comparison, so setting 1.5 on a full image changes nothing.
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount == fillAmount_) return;
  fillAmount_ = amount;
  Touch();
}

void Image::SetFillClockwise(bool clockwise) {
  if (clockwise == fillClockwise_) return;
  fillClockwise_ = clockwise;
  Touch();
}

void Image::SetPreserveAspect(bool keep) {
  if (keep == preserveAspect_) return;
  preserveAspect_ = keep;
  Touch();
}

void Image::SetFillCenter(bool fill) {
  if (fill == fillCenter_) return;
  fillCenter_ = fill;
  Touch();
}

Rect Image::drawRect(const SpriteMetrics& sprite) const {
  Rect r = rectTransform().rect();
  if (!preserveAspect_ || type_ == Type::Sliced || sprite.size.x <= 0 || sprite.size.y <= 0 || r.width <= 0 ||
      r.height <= 0)
    return r;
  Vec2 pivot = rectTransform().pivot();
  float spriteRatio = sprite.size.x / sprite.size.y;
  float rectRatio = r.width / r.height;
  // The pivot shares out the spare space. A 100 x 50 sprite in a 100 x 100 rectangle becomes 50
  // high, and a pivot of 0.5 moves it up by 25.
  if (spriteRatio > rectRatio) {
    float h = r.width / spriteRatio;
    r.y += (r.height - h) * pivot.y;
    r.height = h;
  } else {
    float w = r.height * spriteRatio;
    r.x += (r.width - w) * pivot.x;
    r.width = w;
  }
  return r;
}

void Image::BuildMesh(const SpriteMetrics& sprite, Color c, std::vector<DrawVertex>& out) const {
  if (type_ == Type::Sliced) {
    Rect r = rectTransform().rect();
    float l = sprite.borderLeft, rt = sprite.borderRight, b = sprite.borderBottom, t = sprite.borderTop;
    if (sprite.size.x <= 0 || sprite.size.y <= 0 || (l + rt + b + t) <= 0) {
      Quad(out, r.min(), r.max(), {0, 0}, {1, 1}, c);
      return;
    }
    // Borders shrink together when the rectangle is smaller than both.
    if (l + rt > r.width && l + rt > 0) {
      // Borders of 20 and 20 in a width of 30 give k = 0.75, so 15 each; the middle column is then
      // empty and gets skipped below.
      float k = r.width / (l + rt);
      l *= k;
      rt *= k;
    }
    if (b + t > r.height && b + t > 0) {
      float k = r.height / (b + t);
      b *= k;
      t *= k;
    }
    const float xs[4] = {r.x, r.x + l, r.xMax() - rt, r.xMax()};
    const float ys[4] = {r.y, r.y + b, r.yMax() - t, r.yMax()};
    // Texture cuts use the unshrunk borders, so a squeezed border still shows its whole part of
    // the sprite.
    const float us[4] = {0, sprite.borderLeft / sprite.size.x, 1 - sprite.borderRight / sprite.size.x, 1};
    const float vs[4] = {0, sprite.borderBottom / sprite.size.y, 1 - sprite.borderTop / sprite.size.y, 1};
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) {
        if (i == 1 && j == 1 && !fillCenter_) continue;
        if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
        Quad(out, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]}, c);
      }
    return;
  }

  Rect r = drawRect(sprite);
  if (type_ == Type::Simple || fillAmount_ >= 1) {
    if (type_ == Type::Simple || fillAmount_ > 0) Quad(out, r.min(), r.max(), {0, 0}, {1, 1}, c);
    return;
  }
  const float f = fillAmount_;
  if (f <= 0) return;
  switch (fillMethod_) {
    case FillMethod::Horizontal:
      // The texture range is cut by the same fraction as the rectangle, so the sprite is cropped
      // and not squeezed.
      if (fillOrigin_ == Right)
        Quad(out, {r.xMax() - r.width * f, r.y}, r.max(), {1 - f, 0}, {1, 1}, c);
      else
        Quad(out, r.min(), {r.x + r.width * f, r.yMax()}, {0, 0}, {f, 1}, c);
      return;
    case FillMethod::Vertical:
      if (fillOrigin_ == Top)
        Quad(out, {r.x, r.yMax() - r.height * f}, r.max(), {0, 1 - f}, {1, 1}, c);
      else
        Quad(out, r.min(), {r.xMax(), r.y + r.height * f}, {0, 0}, {1, f}, c);
      return;
    case FillMethod::Radial360: {
      if (r.width <= 0 || r.height <= 0) return;
      static constexpr float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
      const float start = kStart[std::clamp(fillOrigin_, 0, 3)];
      const float sweep = f * 360;
      const float sign = fillClockwise_ ? -1.0f : 1.0f;
      // Offsets from the start angle, in sweep order: start, corners passed, end.
      float offsets[6];
      int n = 0;
      offsets[n++] = 0;
      const float corner[4] = {45, 135, 225, 315};
      float passed[4];
      int m = 0;
      for (float a : corner) {
        // Distance from the start to this corner, measured in the sweep direction. From the
        // bottom, clockwise with a fill of 0.25, the sweep is 90 and only the corner at 225 lies
        // inside it, at 45. The offsets become 0, 45, 90, making two triangles.
        float d = Wrap360(sign * (a - start));
        if (d > 0 && d < sweep) passed[m++] = d;
      }
      // Corners are listed by angle, which need not be the order in which the sweep meets them.
      std::sort(passed, passed + m);
      for (int i = 0; i < m; ++i) offsets[n++] = passed[i];
      offsets[n++] = sweep;
      auto vertex = [&](Vec2 p) { return DrawVertex{p, {(p.x - r.x) / r.width, (p.y - r.y) / r.height}, c}; };
      DrawVertex centre = vertex(r.center());
      // Each triangle ends at a corner or at the end of the sweep, so its outer side stays on one
      // edge of the rectangle.
      for (int i = 0; i + 1 < n; ++i) {
        DrawVertex a = vertex(Boundary(r, start + sign * offsets[i]));
        DrawVertex b = vertex(Boundary(r, start + sign * offsets[i + 1]));
        out.insert(out.end(), {centre, a, b});
      }
      return;
    }
  }
}

}  // namespace eng
