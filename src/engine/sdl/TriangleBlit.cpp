/*
 * Draws textured triangles in software, finding covered pixels with integer edge functions and
 * blending texels onto a 32-bit surface. BlitTriangles first runs Prepare on the whole batch,
 * storing each result in a Setup on the stack, and starts Draw only once none has been refused, so
 * a refusal leaves the destination untouched. Draw works out one span per row and moves a Stepper
 * along it for each texel axis, which replaces two divisions per pixel with additions. Nothing is
 * kept between calls.
 */
#include "engine/sdl/TriangleBlit.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace eng::sdl {
namespace {

// SDL keeps triangle corners in fixed point with one fractional bit.
constexpr int kFixedBits = 1;
// Larger triangles are left to SDL: its 32-bit products could wrap there.
constexpr int kMaxExtent = 4096;

// Holds either a corner in half-pixel units or a texel position in whole texels, depending on the
// caller.
struct Point {
  int x, y;
};

// Twice the signed area of a, b and (cx, cy), positive when they run clockwise on a screen with y
// down: (0,0), (2,0), (0,2) gives 4. Corners under 4096 pixels become at most 8190 in fixed point,
// so the two products together stay below 2^31.
int Cross(Point a, Point b, int cx, int cy) { return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x); }

// Decides who owns a pixel centre lying exactly on the edge a to b. Going clockwise, a top edge
// runs right and a left edge runs up; the other winding reverses both. Two triangles of the same
// winding sharing an edge therefore don't both draw its pixels.
bool TopLeft(Point a, Point b, bool clockwise) {
  if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
  return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

// SDL_IntersectRect: empty inputs give an empty result; otherwise the
// overlap, which may have a negative size.
SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
  if (a.w <= 0 || a.h <= 0 || b.w <= 0 || b.h <= 0) return {a.x, a.y, 0, 0};
  const int x0 = std::max(a.x, b.x), x1 = std::min(a.x + a.w, b.x + b.w);
  const int y0 = std::max(a.y, b.y), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

// Rounds towards minus infinity where C++ division truncates, for a positive d: -7 / 2 gives -3
// with remainder -1, so the result becomes -4.
int64_t FloorDiv(int64_t n, int64_t d) {
  int64_t q = n / d;
  if ((n % d != 0) && (n < 0)) --q;
  return q;
}

// A quotient by `area` that follows a numerator growing by a fixed step.
struct Stepper {
  // Between calls q * area + r equals the current numerator and 0 <= r < area. As dr also lies in
  // that range, one carry in Next is enough. From 7 with step -3 and area 5: q=1, r=2, dq=-1,
  // dr=2, and Next gives q=0, r=4, which is 4 / 5.
  int64_t q = 0, r = 0, dq = 0, dr = 0, area = 1;
  void Start(int64_t n, int64_t step, int64_t d) {
    area = d;
    q = FloorDiv(n, d);
    r = n - q * d;
    dq = FloorDiv(step, d);
    dr = step - dq * d;
  }
  void Next() {
    q += dq;
    r += dr;
    if (r >= area) {
      r -= area;
      ++q;
    }
  }
};

}  // namespace

// Draw reads and writes the pixel pointers directly, so surfaces that must be locked first are
// refused along with other formats.
bool CanBlitTriangles(const SDL_Surface& src, const SDL_Surface& dst) {
  const uint32_t out = dst.format->format;
  return src.format->format == SDL_PIXELFORMAT_ARGB8888 &&
         (out == SDL_PIXELFORMAT_ARGB8888 || out == SDL_PIXELFORMAT_RGB888) && !SDL_MUSTLOCK(&src) &&
         !SDL_MUSTLOCK(&dst);
}

namespace {

// One triangle set up as SDL sets it up; `empty` when SDL draws nothing of it.
struct Setup {
  bool empty = true;
  SDL_Rect box{};
  // The w values are the edge functions at the centre of the box's first pixel in the current row;
  // e*x and e*y are their changes for one pixel right and one pixel down.
  int area = 1, w0Row = 0, w1Row = 0, w2Row = 0, e0x = 0, e1x = 0, e2x = 0, e0y = 0, e1y = 0, e2y = 0;
  int bias0 = 0, bias1 = 0, bias2 = 0;
  int64_t s20x = 0, s21x = 0, s20y = 0, s21y = 0, s2AreaX = 0, s2AreaY = 0;
  SDL_Color color{};
};

// Returns false when the triangle must be left to SDL. True with out.empty still set means it is
// handled but covers no pixel.
bool Prepare(const SDL_Surface& src, const SDL_Surface& dst, const SDL_Rect& clip, const SDL_Vertex& a,
             const SDL_Vertex& b, const SDL_Vertex& c, Setup& out) {
  out = Setup{};
  const SDL_Color col = a.color;
  auto same = [](SDL_Color x, SDL_Color y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; };
  if (!same(col, b.color) || !same(col, c.color)) return false;
  const SDL_Vertex* v[3] = {&a, &b, &c};
  Point d[3], s[3];
  const float texW = static_cast<float>(src.w), texH = static_cast<float>(src.h);
  for (int i = 0; i < 3; ++i) {
    const SDL_FPoint p = v[i]->position, t = v[i]->tex_coord;
    // Written as a negated range test so that a NaN, which fails every comparison, is refused too.
    if (!(p.x > -kMaxExtent && p.x < kMaxExtent && p.y > -kMaxExtent && p.y < kMaxExtent)) return false;
    if (!(t.x >= 0 && t.x <= 1 && t.y >= 0 && t.y <= 1)) return false;
    // The cast drops the fraction before the shift: 10.7 becomes 10, then 20. The fractional bit
    // is needed later for pixel centres.
    d[i] = {static_cast<int>(p.x) << kFixedBits, static_cast<int>(p.y) << kFixedBits};
    s[i] = {static_cast<int>(t.x * texW), static_cast<int>(t.y * texH)};
  }
  int area = Cross(d[0], d[1], d[2].x, d[2].y);
  if (area == 0) return true;  // SDL draws nothing either

  SDL_Rect box;
  {
    const int minX = std::min({d[0].x, d[1].x, d[2].x}), maxX = std::max({d[0].x, d[1].x, d[2].x});
    const int minY = std::min({d[0].y, d[1].y, d[2].y}), maxY = std::max({d[0].y, d[1].y, d[2].y});
    // Right and bottom are exclusive: corners at x 10 and 14 give a width of 4, pixels 10 to 13.
    box = {minX >> kFixedBits, minY >> kFixedBits, (maxX - minX) >> kFixedBits, (maxY - minY) >> kFixedBits};
  }
  // The last texel row and column are never sampled past.
  {
    const int minX = std::min({s[0].x, s[1].x, s[2].x}), maxX = std::max({s[0].x, s[1].x, s[2].x});
    const int minY = std::min({s[0].y, s[1].y, s[2].y}), maxY = std::max({s[0].y, s[1].y, s[2].y});
    for (Point& p : s) {
      if (maxX > minX && p.x == maxX) --p.x;
      if (maxY > minY && p.y == maxY) --p.y;
    }
  }
  box = Intersect(box, {0, 0, dst.w, dst.h});
  box = Intersect(box, Intersect(clip, {0, 0, dst.w, dst.h}));
  // out.empty is still true here, so a triangle clipped away counts as done.
  if (box.w <= 0 || box.h <= 0) return true;

  const bool clockwise = area > 0;
  area = std::abs(area);
  // Negates the edge values of an anticlockwise triangle, so inside means non-negative for both
  // windings.
  const int sign = clockwise ? 1 : -1;
  const int e0x = sign * ((d[1].y - d[2].y) << kFixedBits), e1x = sign * ((d[2].y - d[0].y) << kFixedBits),
            e2x = sign * ((d[0].y - d[1].y) << kFixedBits);
  const int e0y = sign * ((d[2].x - d[1].x) << kFixedBits), e1y = sign * ((d[0].x - d[2].x) << kFixedBits),
            e2y = sign * ((d[1].x - d[0].x) << kFixedBits);
  // The centre of the first pixel: pixel 10 starts at 20 in fixed point and has its centre at 21.
  const int px = (box.x << kFixedBits) + (1 << kFixedBits) / 2, py = (box.y << kFixedBits) + (1 << kFixedBits) / 2;
  int w0Row = sign * Cross(d[1], d[2], px, py), w1Row = sign * Cross(d[2], d[0], px, py),
      w2Row = sign * Cross(d[0], d[1], px, py);
  // With a bias of -1, a centre exactly on the edge (value 0) turns negative and is left out.
  const int bias0 = TopLeft(d[1], d[2], clockwise) ? 0 : -1, bias1 = TopLeft(d[2], d[0], clockwise) ? 0 : -1,
            bias2 = TopLeft(d[0], d[1], clockwise) ? 0 : -1;

  // The three weights add up to area, so the texel is (w0 * s20 + w1 * s21 + s2 * area) / area and
  // the third weight is needed for coverage alone.
  const int64_t s20x = s[0].x - s[2].x, s21x = s[1].x - s[2].x, s20y = s[0].y - s[2].y, s21y = s[1].y - s[2].y;
  const int64_t s2AreaX = static_cast<int64_t>(s[2].x) * area, s2AreaY = static_cast<int64_t>(s[2].y) * area;
  if (s2AreaX > INT32_MAX || s2AreaY > INT32_MAX) return false;  // SDL's product would wrap
  out = {false, box,   area,  w0Row, w1Row, w2Row, e0x,  e1x,  e2x,     e0y,     e1y,
         e2y,   bias0, bias1, bias2, s20x,  s21x,  s20y, s21y, s2AreaX, s2AreaY, col};
  return true;
}

// Takes the Setup by value because the row values in it advance as the rows are drawn.
void Draw(const SDL_Surface& src, SDL_Surface& dst, Setup z) {
  const SDL_Rect box = z.box;
  const int64_t area = z.area, s20x = z.s20x, s21x = z.s21x, s20y = z.s20y, s21y = z.s21y;
  const int e0x = z.e0x, e1x = z.e1x, e2x = z.e2x, bias0 = z.bias0, bias1 = z.bias1, bias2 = z.bias2;
  const SDL_Color col = z.color;
  const int64_t stepX = e0x * s20x + e1x * s21x, stepY = e0x * s20y + e1x * s21y;

  const bool modulateColour = col.r != 255 || col.g != 255 || col.b != 255, modulateAlpha = col.a != 255;
  const uint32_t mr = col.r, mg = col.g, mb = col.b, ma = col.a;
  const bool dstAlpha = dst.format->format == SDL_PIXELFORMAT_ARGB8888;
  const auto* texels = static_cast<const uint8_t*>(src.pixels);
  auto* row = static_cast<uint8_t*>(dst.pixels) + static_cast<ptrdiff_t>(box.y) * dst.pitch + box.x * 4;
  const uint32_t keep = dstAlpha ? 0xffffffffu : 0x00ffffffu;  // SDL clears the unused byte
  Stepper u, t;
  for (int y = 0; y < box.h; ++y, row += dst.pitch) {
    // The pixels of the row inside all three edges: one span, as the triangle is convex.
    int64_t first = 0, last = box.w - 1;
    // Solves start + x * step >= 0 for each edge. A rising edge sets the first x: start -5, step 2
    // gives 3, as -5 + 6 = 1 while x = 2 still gives -1. A falling edge sets the last x: start 5,
    // step -2 gives 2. A flat edge accepts or rejects the whole row.
    const int64_t starts[3] = {int64_t{z.w0Row} + bias0, int64_t{z.w1Row} + bias1, int64_t{z.w2Row} + bias2};
    const int64_t steps[3] = {e0x, e1x, e2x};
    for (int i = 0; i < 3; ++i) {
      if (steps[i] > 0)
        first = std::max(first, -FloorDiv(starts[i], steps[i]));
      else if (steps[i] < 0)
        last = std::min(last, FloorDiv(starts[i], -steps[i]));
      else if (starts[i] < 0)
        last = -1;
    }
    if (first <= last) {
      // The weights go in without the bias, which decides coverage and must not shift the texel.
      const int64_t w0 = z.w0Row + first * e0x, w1 = z.w1Row + first * e1x;
      u.Start(w0 * s20x + w1 * s21x + z.s2AreaX, stepX, area);
      t.Start(w0 * s20y + w1 * s21y + z.s2AreaY, stepY, area);
      auto* out = reinterpret_cast<uint32_t*>(row);
      for (int64_t x = first; x <= last; ++x, u.Next(), t.Next()) {
        const uint32_t p = reinterpret_cast<const uint32_t*>(texels + t.q * src.pitch)[u.q];
        uint32_t sa = p >> 24, sr = (p >> 16) & 0xff, sg = (p >> 8) & 0xff, sb = p & 0xff;
        if (modulateColour) {
          sr = sr * mr / 255;
          sg = sg * mg / 255;
          sb = sb * mb / 255;
        }
        if (modulateAlpha) sa = sa * ma / 255;
        if (sa == 255) {
          out[x] = ((0xffu << 24) | (sr << 16) | (sg << 8) | sb) & keep;
          continue;
        }
        const uint32_t q = out[x];
        if (sa == 0) {
          out[x] = q & keep;
          continue;
        }
        // Both shares round down and their weights sum to 255, so no channel can pass 255 and
        // spill into its neighbour. With sa 128, source 200 over 100 gives 100 + 49 = 149.
        sr = sr * sa / 255;
        sg = sg * sa / 255;
        sb = sb * sa / 255;
        const uint32_t da = dstAlpha ? q >> 24 : 255;
        const uint32_t k = 255 - sa;
        const uint32_t r = sr + k * ((q >> 16) & 0xff) / 255, g = sg + k * ((q >> 8) & 0xff) / 255,
                       bl = sb + k * (q & 0xff) / 255;
        out[x] = (((sa + k * da / 255) << 24) | (r << 16) | (g << 8) | bl) & keep;
      }
    }
    z.w0Row += z.e0y;
    z.w1Row += z.e1y;
    z.w2Row += z.e2y;
  }
}

}  // namespace

// count is the number of vertices, three per triangle; zero draws nothing and returns true.
bool BlitTriangles(const SDL_Surface& src, SDL_Surface& dst, const SDL_Rect& clip, const SDL_Vertex* v, int count) {
  if (count % 3 != 0 || !CanBlitTriangles(src, dst)) return false;
  constexpr int kMaxTriangles = 8;
  Setup setups[kMaxTriangles];
  if (count / 3 > kMaxTriangles) return false;
  for (int i = 0; i < count; i += 3)
    if (!Prepare(src, dst, clip, v[i], v[i + 1], v[i + 2], setups[i / 3])) return false;
  // Draws in the given order, so later triangles blend over earlier ones.
  for (int i = 0; i < count / 3; ++i)
    if (!setups[i].empty) Draw(src, dst, setups[i]);
  return true;
}

}  // namespace eng::sdl
