/*
 * Holds BlitTriangles to the exact bytes that SDL's software renderer writes for the same textured
 * triangles. Both targets start from the same backdrop, receive the same vertices and clip, and
 * are then compared row by row. The parameterised test repeats this for several output formats,
 * tints and clips; the last test covers input the blitter has to refuse, so that the caller can
 * leave it to SDL.
 */
#include "engine/sdl/TriangleBlit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The surface carries SDL_FreeSurface as its deleter, so it is released with its owner. Pixels are
// 32 bits in every format used here, which lets the helpers below address them as uint32_t.
Surface MakeSurface(int w, int h, uint32_t format) {
  return {SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format), SDL_FreeSurface};
}

// A texture with every alpha from clear to opaque and distinct texels, so a
// texel chosen one off or a rounding in the blend shows.
Surface MakeTexels(int w, int h) {
  Surface s = MakeSurface(w, h, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // A quarter of the texels are opaque and the rest get scattered alphas: (0, 0) gives 255,
      // while (1, 0) has 37 % 4 = 1 and so gets 7.
      const uint32_t a = static_cast<uint32_t>((x * 37 + y * 11) % 4 == 0 ? 255 : (x * 7 + y * 13) % 256);
      const uint32_t r = static_cast<uint32_t>(x * 255 / w), g = static_cast<uint32_t>(y * 255 / h),
                     b = static_cast<uint32_t>((x ^ y) & 0xff);
      // The pitch is in bytes, hence the division by 4 to step in whole pixels.
      static_cast<uint32_t*>(s->pixels)[y * s->pitch / 4 + x] = a << 24 | r << 16 | g << 8 | b;
    }
  return s;
}

// The top byte runs from 0x80 to 0xbf, so an output with alpha starts half transparent and the
// blend of the target's own alpha is tested too.
void FillBackdrop(SDL_Surface& s) {
  for (int y = 0; y < s.h; ++y)
    for (int x = 0; x < s.w; ++x)
      static_cast<uint32_t*>(s.pixels)[y * s.pitch / 4 + x] = static_cast<uint32_t>(0x80 + (x % 64)) << 24 |
                                                              static_cast<uint32_t>(x * 3 % 256) << 16 |
                                                              static_cast<uint32_t>(y * 5 % 256) << 8 | 0x40;
}

// Compares only the visible w * 4 bytes of a row, so row padding and differing pitches do not
// matter. The size comes from a; b must be at least as large.
bool SameBytes(const SDL_Surface& a, const SDL_Surface& b) {
  for (int y = 0; y < a.h; ++y)
    if (std::memcmp(static_cast<const uint8_t*>(a.pixels) + y * a.pitch,
                    static_cast<const uint8_t*>(b.pixels) + y * b.pitch, static_cast<size_t>(a.w) * 4) != 0)
      return false;
  return true;
}

// The colour is shared by all three corners; picture is the format of SDL's texture, while the
// blitter gets ARGB texels in every case.
struct Case {
  const char* name;
  uint32_t output;
  uint32_t picture;
  SDL_Color color;
  bool clipped;
};

class TriangleBlitTest : public ::testing::TestWithParam<Case> {};

// Random triangles of every orientation and size (including slivers and ones
// reaching off the picture), drawn by SDL's software renderer and by
// BlitTriangle over the same backdrop: the bytes must agree.
TEST_P(TriangleBlitTest, DrawsWhatSdlsSoftwareRendererDraws) {
  const Case& c = GetParam();
  constexpr int kW = 160, kH = 120;
  Surface texels = MakeTexels(61, 83);
  Surface bySdl = MakeSurface(kW, kH, c.output), byUs = MakeSurface(kW, kH, c.output);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(bySdl.get());
  ASSERT_NE(renderer, nullptr);
  // The texture as a decoded picture gives it (in either channel order); the texels in one.
  Surface picture{SDL_ConvertSurfaceFormat(texels.get(), c.picture, 0), SDL_FreeSurface};
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, picture.get());
  ASSERT_NE(texture, nullptr);
  uint32_t textureFormat = 0;
  SDL_QueryTexture(texture, &textureFormat, nullptr, nullptr, nullptr);
  // Makes sure SDL kept the channel order the case asks for instead of converting the picture.
  ASSERT_EQ(textureFormat, c.picture);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  ASSERT_TRUE(eng::sdl::CanBlitTriangles(*texels, *byUs));

  // The fixed seed gives every case the same triangles, so the round number in a failure message
  // leads back to the same one.
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> px(-30, kW + 30), py(-30, kH + 30), uv(0, 1), jitter(-6, 6);
  const SDL_Rect clip = c.clipped ? SDL_Rect{23, 17, 90, 70} : SDL_Rect{0, 0, kW, kH};
  Surface backdrop = MakeSurface(kW, kH, c.output);
  FillBackdrop(*backdrop);
  int drawn = 0;
  for (int round = 0; round < 300; ++round) {
    FillBackdrop(*bySdl);
    FillBackdrop(*byUs);
    SDL_Vertex v[3];
    const float cx = px(rng), cy = py(rng);  // every third one small, around a point
    for (SDL_Vertex& vertex : v) {
      vertex.position = {round % 3 == 0 ? cx + jitter(rng) : px(rng), round % 3 == 0 ? cy + jitter(rng) : py(rng)};
      vertex.color = c.color;
      vertex.tex_coord = {uv(rng), uv(rng)};
    }
    // The range of uv excludes 1, so this corner has to be set by hand. It maps to 61 x 83, one
    // past the last texel on both axes.
    if (round % 7 == 0) v[1].tex_coord = {1, 1};  // the far corner of the texture
    SDL_RenderSetClipRect(renderer, &clip);
    SDL_RenderGeometry(renderer, texture, v, 3, nullptr, 0);
    // SDL queues geometry, so the pixels of bySdl are complete only after the flush.
    SDL_RenderFlush(renderer);
    ASSERT_TRUE(eng::sdl::BlitTriangles(*texels, *byUs, clip, v, 3));
    ASSERT_TRUE(SameBytes(*bySdl, *byUs))
        << c.name << ", triangle " << round << ": (" << v[0].position.x << ", " << v[0].position.y << ") ("
        << v[1].position.x << ", " << v[1].position.y << ") (" << v[2].position.x << ", " << v[2].position.y << ")";
    // Counts rounds that changed the backdrop; without this, two renderers that drew nothing would
    // agree and pass.
    drawn += !SameBytes(*bySdl, *backdrop);
  }
  EXPECT_GT(drawn, 150);  // most triangles land on the picture
  // The texture goes before its renderer, and both before bySdl, the renderer's target, which is
  // freed at the end of the scope.
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
}

// Tests are named by index because the case names hold spaces and commas, which GoogleTest does
// not accept in a test name.
INSTANTIATE_TEST_SUITE_P(
    Cases, TriangleBlitTest,
    ::testing::Values(
        Case{"plain", SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ARGB8888, {255, 255, 255, 255}, false},
        Case{"tinted", SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888, {255, 153, 127, 255}, false},
        Case{"faded", SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888, {255, 255, 255, 230}, true},
        Case{"tinted and faded, no alpha", SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ABGR8888, {200, 180, 90, 128}, true},
        Case{"plain, no alpha, clipped", SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888, {255, 255, 255, 255}, true}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::to_string(info.index); });

// One red corner among white ones is enough for a refusal. Texels in ABGR order are refused as
// well, which is why the test above converts only SDL's picture.
TEST(TriangleBlit, LeavesCornersOfDifferentColoursToSdl) {
  Surface texels = MakeTexels(8, 8), out = MakeSurface(16, 16, SDL_PIXELFORMAT_ARGB8888);
  const SDL_Rect clip{0, 0, 16, 16};
  const SDL_Vertex v[3] = {{{0, 0}, {255, 255, 255, 255}, {0, 0}},
                           {{15, 0}, {255, 0, 0, 255}, {1, 0}},
                           {{0, 15}, {255, 255, 255, 255}, {0, 1}}};
  EXPECT_FALSE(eng::sdl::BlitTriangles(*texels, *out, clip, v, 3));
  Surface rgba = MakeSurface(8, 8, SDL_PIXELFORMAT_ABGR8888);
  EXPECT_FALSE(eng::sdl::CanBlitTriangles(*rgba, *out));
}

}  // namespace
