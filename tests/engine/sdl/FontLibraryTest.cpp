/*
 * Covers font selection and metrics in FontLibrary and the rendered text runs that TextCache
 * builds on top of it. Game font names map to a role, and a role plus a style selects an installed
 * face; the cache keys its runs by text, role, style and size. The cache tests share a fixture
 * that draws through a software renderer into a memory surface, so no window is needed. They
 * depend on EndFrame being called once per frame, because that is how the cache measures age.
 */
#include "engine/sdl/FontLibrary.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/sdl/TextCache.h"

namespace eng::sdl {
namespace {

struct RoleCase {
  const char* name;
  FontRole role;
};

class FontRoles : public ::testing::TestWithParam<RoleCase> {};

TEST_P(FontRoles, GameFontNamesMapToTheThreeFaces) { EXPECT_EQ(FontLibrary::RoleOf(GetParam().name), GetParam().role); }

// Arial and the empty name both expect Body, so a name without a special face still gets readable
// text.
INSTANTIATE_TEST_SUITE_P(Names, FontRoles,
                         ::testing::Values(RoleCase{"Lobster", FontRole::Display},
                                           RoleCase{"LobsterTwo-Bold", FontRole::Display},
                                           RoleCase{"TitleFont", FontRole::Display},
                                           RoleCase{"OpenSans-Regular", FontRole::Body},
                                           RoleCase{"Arial", FontRole::Body}, RoleCase{"", FontRole::Body},
                                           RoleCase{"DejaVuSans", FontRole::Fallback}));

TEST(FontLibrary, FindsTheInstalledFaces) {
  FontLibrary fonts;
  ASSERT_TRUE(fonts.available());
  EXPECT_NE(fonts.FileOf(FontRole::Body, FontStyle::Normal).find("OpenSans"), std::string::npos);
  EXPECT_NE(fonts.FileOf(FontRole::Body, FontStyle::Bold).find("OpenSans-Bold"), std::string::npos);
  // The first letter is left out so that both Lobster and lobster match.
  EXPECT_NE(fonts.FileOf(FontRole::Display, FontStyle::Normal).find("obster"), std::string::npos);
  EXPECT_NE(fonts.FileOf(FontRole::Fallback, FontStyle::Normal).find("DejaVuSans"), std::string::npos);
}

TEST(FontLibrary, MetricsScaleWithTheSizeAndDifferByGlyphAndStyle) {
  FontLibrary fonts;
  const float w14 = fonts.Advance("OpenSans", 'W', 14, FontStyle::Normal);
  const float w28 = fonts.Advance("OpenSans", 'W', 28, FontStyle::Normal);
  EXPECT_GT(w14, 0);
  // Exact doubling only holds if advances are scaled from the font's own units and not rounded to
  // whole pixels at each size.
  EXPECT_FLOAT_EQ(w28, 2 * w14);
  EXPECT_GT(w14, fonts.Advance("OpenSans", 'i', 14, FontStyle::Normal));
  EXPECT_GT(fonts.Advance("OpenSans", 'n', 100, FontStyle::Bold),
            fonts.Advance("OpenSans", 'n', 100, FontStyle::Normal));
  EXPECT_EQ(fonts.Advance("OpenSans", '\n', 14, FontStyle::Normal), 0);
  // Suits come from the fallback and still have a width.
  EXPECT_GT(fonts.Advance("OpenSans", U'\u2660', 20, FontStyle::Normal), 5);
  EXPECT_GT(fonts.LineHeight("OpenSans", 20), 20);
  EXPECT_GT(fonts.Ascent("OpenSans", 20), 10);
  EXPECT_LT(fonts.Ascent("OpenSans", 20), fonts.LineHeight("OpenSans", 20));
}

class TextCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    target_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(target_);
    // A fatal failure here skips the test body, but gtest still runs TearDown.
    ASSERT_NE(renderer_, nullptr);
    cache_.SetRenderer(renderer_);
  }
  void TearDown() override {
    // The cache is a fixture member and outlives TearDown, so it must drop the renderer before SDL
    // destroys it together with its textures.
    cache_.SetRenderer(nullptr);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(target_);
  }
  FontLibrary fonts_;
  // Built from fonts_, which therefore has to be declared first: members are constructed in
  // declaration order and destroyed in reverse.
  TextCache cache_{fonts_};
  SDL_Surface* target_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

TEST_F(TextCacheTest, AnUnchangedRunIsRenderedAndUploadedOnce) {
  const TextCache::Run* a = cache_.Get("Score 120", FontRole::Body, FontStyle::Normal, 24);
  ASSERT_NE(a, nullptr);
  EXPECT_GT(a->width, 40);
  EXPECT_GT(a->ascent, 10);
  EXPECT_LT(a->ascent, a->height);
  for (int frame = 0; frame < 10; ++frame) {
    // The same pointer must come back in each frame, which shows that the run was found and not
    // rendered again.
    EXPECT_EQ(cache_.Get("Score 120", FontRole::Body, FontStyle::Normal, 24), a);
    cache_.EndFrame();
  }
  EXPECT_EQ(cache_.uploads(), 1u);
  // Any part of the key differing is another run.
  EXPECT_NE(cache_.Get("Score 121", FontRole::Body, FontStyle::Normal, 24), nullptr);
  EXPECT_NE(cache_.Get("Score 120", FontRole::Body, FontStyle::Bold, 24), nullptr);
  EXPECT_NE(cache_.Get("Score 120", FontRole::Body, FontStyle::Normal, 25), nullptr);
  EXPECT_NE(cache_.Get("Score 120", FontRole::Display, FontStyle::Normal, 24), nullptr);
  // The first run plus the four variants above, which differ in text, style, size and role, make
  // five uploads.
  EXPECT_EQ(cache_.uploads(), 5u);
  EXPECT_EQ(cache_.Get("", FontRole::Body, FontStyle::Normal, 24), nullptr);
}

TEST_F(TextCacheTest, RunsUnusedForAWhileAreFreed) {
  ASSERT_NE(cache_.Get("old", FontRole::Body, FontStyle::Normal, 20), nullptr);
  // The <= makes the loop end kKeepFrames + 1 frames, one more than the limit. "old" goes unused
  // throughout and is dropped, while "kept" is asked for in each frame and stays, leaving one run.
  for (uint64_t f = 0; f <= TextCache::kKeepFrames; ++f) {
    ASSERT_NE(cache_.Get("kept", FontRole::Body, FontStyle::Normal, 20), nullptr);
    cache_.EndFrame();
  }
  EXPECT_EQ(cache_.size(), 1u);
}

TEST_F(TextCacheTest, SuitsTheBodyFaceLacksAreDrawnByTheFallback) {
  int baseline = 0;
  // The bytes are the UTF-8 forms of spade, heart, diamond and club, U+2660, U+2665, U+2666 and
  // U+2663. The returned surface belongs to the caller, who frees it below.
  SDL_Surface* s = cache_.Render("\xE2\x99\xA0\xE2\x99\xA5\xE2\x99\xA6\xE2\x99\xA3", FontRole::Body, FontStyle::Normal,
                                 32, &baseline);
  ASSERT_NE(s, nullptr);
  int opaque = 0;
  // Counts pixels that are more than half opaque. The pitch is in bytes, so dividing by 4 gives
  // 32-bit pixels per row, and the shift by 24 leaves the top byte, taken as alpha. The bound of
  // 240 averages 60 pixels for each of the four suits, but it is checked on the total only.
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x)
      if ((static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] >> 24) > 128) ++opaque;
  SDL_FreeSurface(s);
  EXPECT_GT(opaque, 4 * 60);
  EXPECT_GT(baseline, 0);
}

}  // namespace
}  // namespace eng::sdl
