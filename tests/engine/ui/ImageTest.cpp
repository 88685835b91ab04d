/*
 * Builds image meshes without drawing them and checks their geometry, then checks how canvas
 * groups combine alpha. Every mesh test sets up the same 200 x 100 image, calls BuildMesh through
 * the fixture and measures the triangles by area, bounds or single vertices. Texture coordinates
 * are checked along with positions, because a fill has to cut the picture and not squeeze it. The
 * vertices are read as a plain triangle list, three to a triangle.
 */
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <cmath>

#include "UiTestScene.h"
#include "engine/ui/CanvasGroup.h"

namespace {

using eng::Color;
using eng::DrawVertex;
using eng::Image;
using eng::SpriteMetrics;
using eng::Vec2;

struct Fixture : uitest::UiScene {
  eng::Canvas* canvas = AddCanvas("Canvas");
  // 200 x 100, pivot at the centre: x -100..100, y -50..50.
  Image* image = AddImage("Fill", canvas->transform(), {}, {200, 100});
  // Builds into a new vector on each call, so meshes taken before and after a change can be
  // compared. White leaves the vertex colours neutral.
  std::vector<DrawVertex> Mesh(const SpriteMetrics& sprite = {}) {
    std::vector<DrawVertex> v;
    image->BuildMesh(sprite, Color::White(), v);
    return v;
  }
};

// Sums half the absolute cross product of each triangle, so winding does not matter, but
// overlapping triangles would count twice. The full image is two triangles of 200 x 100 / 2 =
// 10000, together 20000. An empty mesh gives 0.
float Area(const std::vector<DrawVertex>& v) {
  float a = 0;
  for (size_t i = 0; i + 2 < v.size(); i += 3) {
    Vec2 p = v[i].position, q = v[i + 1].position, r = v[i + 2].position;
    a += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
  }
  return a;
}

struct Bounds {
  // Starts inside out so that the first vertex replaces every limit. An empty mesh leaves these
  // values as they are, so check the mesh size first where it could be empty.
  Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f}, uvLo{1e9f, 1e9f}, uvHi{-1e9f, -1e9f};
};
Bounds BoundsOf(const std::vector<DrawVertex>& v) {
  Bounds b;
  for (const DrawVertex& d : v) {
    b.lo = {std::min(b.lo.x, d.position.x), std::min(b.lo.y, d.position.y)};
    b.hi = {std::max(b.hi.x, d.position.x), std::max(b.hi.y, d.position.y)};
    b.uvLo = {std::min(b.uvLo.x, d.uv.x), std::min(b.uvLo.y, d.uv.y)};
    b.uvHi = {std::max(b.uvHi.x, d.uv.x), std::max(b.uvHi.y, d.uv.y)};
  }
  return b;
}

TEST(Image, LinearFillsCutTheQuadAndItsTexture) {
  struct Case {
    Image::FillMethod method;
    int origin;
    float amount;
    Vec2 lo, hi, uvLo, uvHi;
  };
  // The kept part grows from the origin edge and the texture range follows it. A vertical fill of
  // 0.6 from the bottom ends at -50 + 0.6 x 100 = 10 with v up to 0.6; a quarter from the right
  // starts at 100 - 0.25 x 200 = 50 with u from 0.75.
  const Case cases[] = {
      {Image::FillMethod::Horizontal, Image::Left, 0.25f, {-100, -50}, {-50, 50}, {0, 0}, {0.25f, 1}},
      {Image::FillMethod::Horizontal, Image::Right, 0.25f, {50, -50}, {100, 50}, {0.75f, 0}, {1, 1}},
      {Image::FillMethod::Vertical, Image::Bottom, 0.6f, {-100, -50}, {100, 10}, {0, 0}, {1, 0.6f}},
      {Image::FillMethod::Vertical, Image::Top, 0.5f, {-100, 0}, {100, 50}, {0, 0.5f}, {1, 1}},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.image->SetType(Image::Type::Filled);
    f.image->SetFillMethod(c.method);
    f.image->SetFillOrigin(c.origin);
    f.image->SetFillAmount(c.amount);
    auto mesh = f.Mesh();
    // A linear fill stays a single quad of two triangles.
    ASSERT_EQ(mesh.size(), 6u);
    Bounds b = BoundsOf(mesh);
    EXPECT_NEAR(b.lo.x, c.lo.x, 1e-3f);
    EXPECT_NEAR(b.lo.y, c.lo.y, 1e-3f);
    EXPECT_NEAR(b.hi.x, c.hi.x, 1e-3f);
    EXPECT_NEAR(b.hi.y, c.hi.y, 1e-3f);
    EXPECT_NEAR(b.uvLo.x, c.uvLo.x, 1e-5f);
    EXPECT_NEAR(b.uvLo.y, c.uvLo.y, 1e-5f);
    EXPECT_NEAR(b.uvHi.x, c.uvHi.x, 1e-5f);
    EXPECT_NEAR(b.uvHi.y, c.uvHi.y, 1e-5f);
  }
}

TEST(Image, FillAmountIsClampedAndEmptyDrawsNothing) {
  Fixture f;
  f.image->SetType(Image::Type::Filled);
  f.image->SetFillMethod(Image::FillMethod::Horizontal);
  f.image->SetFillAmount(1.5f);
  EXPECT_EQ(f.image->fillAmount(), 1);
  EXPECT_NEAR(Area(f.Mesh()), 20000, 1e-2f);
  f.image->SetFillAmount(-1);
  EXPECT_EQ(f.image->fillAmount(), 0);
  EXPECT_TRUE(f.Mesh().empty());
  // A simple image ignores the fill amount.
  f.image->SetType(Image::Type::Simple);
  EXPECT_NEAR(Area(f.Mesh()), 20000, 1e-2f);
}

TEST(Image, RadialFillCoversItsShareFromTheOrigin) {
  struct Case {
    int origin;
    bool clockwise;
    float amount;
    float area;   // of the 200 x 100 rectangle
    Vec2 inside;  // a point just past the start, in the swept direction
  };
  // The sweep is stretched with the rectangle, so equal shares of a turn cover equal areas. An
  // eighth from the right ends at the corner (100, -50) and covers 100 x 50 / 2 = 2500; a true 45
  // degree cut would reach the bottom edge at x 50 and cover 3750.
  const Case cases[] = {
      {Image::RadialBottom, true, 0.25f, 5000, {-60, -45}},  // bottom, towards the left
      {Image::RadialBottom, false, 0.25f, 5000, {60, -45}},  // bottom, towards the right
      {Image::RadialTop, true, 0.5f, 10000, {60, 45}},       // top, towards the right
      {Image::RadialRight, true, 0.125f, 2500, {95, -10}},   // right, downwards
      {Image::RadialLeft, false, 0.75f, 15000, {-95, -10}},  // left, downwards
      {Image::RadialBottom, true, 1.0f, 20000, {0, 0}},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.image->SetType(Image::Type::Filled);
    f.image->SetFillMethod(Image::FillMethod::Radial360);
    f.image->SetFillOrigin(c.origin);
    f.image->SetFillClockwise(c.clockwise);
    f.image->SetFillAmount(c.amount);
    auto mesh = f.Mesh();
    // Quarter turns of a 2:1 rectangle meet its corners, so areas are exact shares.
    EXPECT_NEAR(Area(mesh), c.area, 0.5f) << c.origin << " " << c.clockwise << " " << c.amount;
    bool covered = false;
    for (size_t i = 0; i + 2 < mesh.size(); i += 3) {
      Vec2 a = mesh[i].position, b = mesh[i + 1].position, d = mesh[i + 2].position, p = c.inside;
      // The sign tells on which side of the line u-v the point w lies. The point is inside a
      // triangle when all three signs agree, in either winding, and a zero counts, so a point on
      // an edge is covered too.
      auto side = [](Vec2 u, Vec2 v, Vec2 w) { return (v.x - u.x) * (w.y - u.y) - (w.x - u.x) * (v.y - u.y); };
      float s1 = side(a, b, p), s2 = side(b, d, p), s3 = side(d, a, p);
      if ((s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0)) covered = true;
    }
    EXPECT_TRUE(covered) << c.origin << " " << c.clockwise << " " << c.amount;
    for (const DrawVertex& v : mesh) {
      // Texture coordinates are derived from the full rectangle: x -100 gives 0 and x 100 gives 1,
      // however little is filled.
      EXPECT_NEAR(v.uv.x, (v.position.x + 100) / 200, 1e-5f);
      EXPECT_NEAR(v.uv.y, (v.position.y + 50) / 100, 1e-5f);
    }
  }
}

TEST(Image, SlicedKeepsBordersAndShrinksThemWhenTooSmall) {
  Fixture f;
  f.image->SetType(Image::Type::Sliced);
  SpriteMetrics sprite;
  sprite.size = {64, 64};
  sprite.borderLeft = sprite.borderRight = sprite.borderBottom = sprite.borderTop = 16;
  auto mesh = f.Mesh(sprite);
  // Three by three cells, each a quad of six vertices.
  EXPECT_EQ(mesh.size(), 9u * 6u);
  EXPECT_NEAR(Area(mesh), 20000, 1e-2f);
  // Looks for the inner corner of the bottom left cell: -100 + 16 = -84 and -50 + 16 = -34. Its
  // texture coordinate is 16 / 64 = 0.25, so the border keeps its sprite size while the middle
  // stretches.
  bool cornerFound = false;
  for (const DrawVertex& v : mesh)
    if (std::fabs(v.position.x - (-84)) < 1e-4f && std::fabs(v.position.y - (-34)) < 1e-4f) {
      cornerFound = true;
      EXPECT_NEAR(v.uv.x, 0.25f, 1e-5f);
      EXPECT_NEAR(v.uv.y, 0.25f, 1e-5f);
    }
  EXPECT_TRUE(cornerFound);
  f.image->SetFillCenter(false);
  // The hollow centre is 200 - 32 = 168 by 100 - 32 = 68.
  EXPECT_NEAR(Area(f.Mesh(sprite)), 20000 - 168 * 68, 1e-2f);
  // 20 tall: the 16 + 16 vertical borders shrink to 10 + 10.
  f.image->SetFillCenter(true);
  f.image->rectTransform().SetSizeDelta({200, 20});
  Bounds b = BoundsOf(f.Mesh(sprite));
  EXPECT_NEAR(b.hi.y - b.lo.y, 20, 1e-4f);
  // With borders of 10 + 10 the middle row has no height left, so each vertex lies on an outer
  // edge at y -10 or 10 or on the shared line at 0.
  for (const DrawVertex& v : f.Mesh(sprite))
    EXPECT_TRUE(std::fabs(std::fabs(v.position.y) - 10) < 1e-4f || std::fabs(v.position.y) < 1e-4f);
}

TEST(Image, PreserveAspectFitsTheSpriteAroundThePivot) {
  Fixture f;
  SpriteMetrics square;
  square.size = {32, 32};
  f.image->SetPreserveAspect(true);
  // The height limits a square sprite to 100 x 100, centred on the pivot as -50..50. With the
  // pivot at the left edge below, the same square runs from 0 to 100.
  Bounds b = BoundsOf(f.Mesh(square));
  EXPECT_NEAR(b.lo.x, -50, 1e-4f);
  EXPECT_NEAR(b.hi.x, 50, 1e-4f);
  EXPECT_NEAR(b.hi.y - b.lo.y, 100, 1e-4f);
  f.image->rectTransform().SetPivot({0, 0.5f});
  b = BoundsOf(f.Mesh(square));
  EXPECT_NEAR(b.lo.x, 0, 1e-4f);
  EXPECT_NEAR(b.hi.x, 100, 1e-4f);
}

TEST(CanvasGroup, AlphaMultipliesDownUntilAGroupIgnoresItsParents) {
  Fixture f;
  auto& outer = f.Element("outer", f.canvas->transform(), {}, {10, 10});
  auto& inner = f.Element("inner", outer.transform(), {}, {10, 10});
  auto* img = f.AddImage("img", inner.transform(), {}, {10, 10});
  img->SetColor({1, 1, 1, 0.5f});
  auto* g1 = outer.gameObject().AddComponent<eng::CanvasGroup>();
  auto* g2 = inner.gameObject().AddComponent<eng::CanvasGroup>();
  g1->SetAlpha(0.5f);
  g2->SetAlpha(0.4f);
  // The image's own alpha times both groups: 0.5 x 0.5 x 0.4 = 0.1.
  EXPECT_FLOAT_EQ(img->finalColor().a, 0.5f * 0.5f * 0.4f);
  g2->ignoreParentGroups = true;
  EXPECT_FLOAT_EQ(img->finalColor().a, 0.5f * 0.4f);
  // A disabled group drops out completely, its ignoreParentGroups too, so the outer group's 0.5
  // counts again.
  g2->SetEnabled(false);
  EXPECT_FLOAT_EQ(img->finalColor().a, 0.5f * 0.5f);
  g1->SetAlpha(3);
  EXPECT_FLOAT_EQ(g1->alpha(), 1);
  g1->interactable = false;
  // The inner group is still disabled, so the outer group's flag reaches the image.
  EXPECT_FALSE(eng::CanvasGroup::Resolve(img->transform()).interactable);
}

}  // namespace
