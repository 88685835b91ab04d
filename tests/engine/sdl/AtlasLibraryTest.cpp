/*
 * Checks how AtlasLibrary turns a folder of JSON atlas indexes, or single pictures, into named
 * sprites. The index tests write files into a temporary folder, call LoadFolder and then query by
 * name: Find fills in a SpriteMetrics, while Lookup returns a pointer to the sprite record with
 * its regions. A name is either bare or qualified as atlas/sprite, and added pictures go under the
 * atlas name Pictures. Faults in an index have to surface as log text, so the tests that look for
 * it create a LogCapture before loading.
 */
#include "engine/sdl/AtlasLibrary.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>

#include "SdlTestSupport.h"
#include "engine/base/Log.h"

namespace eng::sdl {
namespace {

TEST(AtlasLibrary, ReadsSizesPivotsAndBordersFromTheIndex) {
  sdltest::TempFolder dir;
  sdltest::WriteTestAtlas(dir.path());
  AtlasLibrary atlases;
  EXPECT_EQ(atlases.LoadFolder(dir.path()), 1);
  SpriteMetrics m;
  ASSERT_TRUE(atlases.Find("white", m));
  EXPECT_EQ(m.size, (Vec2{8, 8}));
  EXPECT_EQ(m.pivot, (Vec2{0, 0}));
  // The index lists borders left, top, right, bottom.
  EXPECT_EQ(m.borderLeft, 1);
  EXPECT_EQ(m.borderTop, 2);
  EXPECT_EQ(m.borderRight, 3);
  EXPECT_EQ(m.borderBottom, 4);
  const AtlasLibrary::Sprite* s = atlases.Lookup("Test/white");
  ASSERT_NE(s, nullptr);
  // Regions are indexed by density minus one: regions[0] is the normal picture and regions[1] the
  // double one. A page of -1 marks a density the sprite has no picture for, as here, where no @2x
  // index was written.
  EXPECT_EQ(s->regions[0].x, 8);
  EXPECT_EQ(s->regions[0].width, 8);
  EXPECT_EQ(s->regions[1].page, -1);
  EXPECT_FALSE(atlases.Find("missing", m));
}

TEST(AtlasLibrary, BareNamesFindTheFirstAtlasAndQualifiedNamesTheirOwn) {
  sdltest::TempFolder dir;
  // DeckB is written first, so a bare "check" that resolves to DeckA shows that creation order
  // does not decide which atlas wins.
  sdltest::WriteTestAtlas(dir.path(), "DeckB");
  sdltest::WriteTestAtlas(dir.path(), "DeckA");
  AtlasLibrary atlases;
  EXPECT_EQ(atlases.LoadFolder(dir.path()), 2);
  ASSERT_NE(atlases.Lookup("check"), nullptr);
  // A sprite stores its atlas as an index into atlasNames(), hence the cast before subscripting.
  EXPECT_EQ(atlases.atlasNames()[static_cast<size_t>(atlases.Lookup("check")->atlas)], "DeckA");
  EXPECT_EQ(atlases.atlasNames()[static_cast<size_t>(atlases.Lookup("DeckB/check")->atlas)], "DeckB");
  EXPECT_EQ(atlases.SpriteNames("DeckB"), (std::vector<std::string>{"check", "halves", "white"}));
}

TEST(AtlasLibrary, DoubleDensityIndexAddsRegionsToKnownSprites) {
  sdltest::TempFolder dir;
  sdltest::WriteTestAtlas(dir.path());
  // The double index describes "check", which the normal index already has, and "extra", which it
  // lacks. Rectangles are in the pixels of the larger page, so the 8-wide "check" is 16 wide here.
  sdltest::WriteText(
      dir.path() / "Test@2x.json",
      R"({"format":"marigold-atlas","atlas":"Test","scale":2,"pages":[{"file":"Test@2x_0.png","width":32,"height":16}],)"
      R"("sprites":{"check":{"page":0,"x":0,"y":0,"w":16,"h":16},"extra":{"page":0,"x":16,"y":0,"w":16,"h":16}}})");
  AtlasLibrary atlases;
  atlases.LoadFolder(dir.path());
  EXPECT_TRUE(atlases.HasScale(2));
  EXPECT_EQ(atlases.Lookup("check")->regions[1].width, 16);
  // A sprite listed only at double density is not created, since the @2x index just adds regions
  // to sprites that already exist.
  EXPECT_EQ(atlases.Lookup("extra"), nullptr);
}

TEST(AtlasLibrary, BadIndexesAreLoggedWithTheirFileAndSkipped) {
  sdltest::TempFolder dir;
  sdltest::WriteTestAtlas(dir.path());
  sdltest::WriteText(dir.path() / "Broken.json", "{ not json");
  sdltest::WriteText(dir.path() / "Other.json", R"({"format":"something-else"})");
  sdltest::WriteText(
      dir.path() / "Escape.json",
      R"({"format":"marigold-atlas","atlas":"Escape","pages":[{"file":"../../etc/x.png"}],"sprites":{}})");
  sdltest::WriteText(
      dir.path() / "Partial.json",
      R"({"format":"marigold-atlas","atlas":"Partial","pages":[{"file":"p.png","width":4,"height":4}],)"
      R"("sprites":{"good":{"page":0,"x":0,"y":0,"w":4,"h":4},"badpage":{"page":3,"x":0,"y":0,"w":4,"h":4},"bad":{"page":"0"}}})");
  LogCapture log;
  AtlasLibrary atlases;
  // The two that count are Test and Partial. One bad sprite costs only itself: Partial still loads
  // and keeps "good" although two of its neighbours are rejected.
  EXPECT_EQ(atlases.LoadFolder(dir.path()), 2);
  EXPECT_TRUE(log.Contains("Broken.json: not JSON"));
  EXPECT_TRUE(log.Contains("Other.json: not an atlas index"));
  EXPECT_TRUE(log.Contains("outside the folder"));
  EXPECT_TRUE(log.Contains("sprite 'badpage' names a missing page"));
  EXPECT_TRUE(log.Contains("sprite 'bad' is malformed"));
  EXPECT_NE(atlases.Lookup("Partial/good"), nullptr);
  EXPECT_NE(atlases.Lookup("check"), nullptr);
}

struct IndexCase {
  std::string index;   // the text of Bad.json
  std::string logged;  // part of the logged error; "" for none
  bool kept;           // whether the sprite "s" is there
};

// An index of one page and one sprite "s", with `page` and `sprite` spliced in.
std::string OneSpriteIndex(const std::string& page, const std::string& sprite) {
  // Both fragments must be empty or start with a comma, because they are appended after an
  // existing value. A fragment may repeat a key: with `sprite` as ,"x":-4 the object holds x
  // twice, and the cases count on the later value winning over the valid 0.
  return R"({"format":"marigold-atlas","atlas":"Bad","pages":[{"file":"Bad_0.png")" + page +
         R"(}],"sprites":{"s":{"page":0,"x":0,"y":0,"w":8,"h":8)" + sprite + "}}}";
}

TEST(AtlasLibrary, MalformedValuesEndInALoggedErrorNotAnException) {
  // The last two rows mark the edge of the rectangle check on a 32-pixel page: x 30 plus width 8
  // gives 38 and is refused, while x 24 plus 8 gives exactly 32 and is kept. That last row also
  // shows that size may exceed the packed rectangle, 16 x 16 against 8 x 8.
  const IndexCase cases[] = {
      {R"({"format":7,"atlas":"Bad","pages":[],"sprites":{}})", "not an atlas index", false},
      {R"({"format":"marigold-atlas","atlas":["Bad"],"pages":[],"sprites":{}})", "no atlas name", false},
      {R"({"format":"marigold-atlas","atlas":"Bad","pages":[],"sprites":{"s":{"page":0,"x":0,"y":0,"w":1,"h":1}}})",
       "sprite 's' names a missing page", false},
      {OneSpriteIndex(R"(,"width":"32")", ""), "page Bad_0.png has a width that is not a whole number", false},
      {OneSpriteIndex(R"(,"height":1e9)", ""), "page Bad_0.png has a height that is not a whole number", false},
      {OneSpriteIndex("", R"(,"size":8)"), "sprite 's' is malformed: its size", false},
      {OneSpriteIndex("", R"(,"size":[8,"8"])"), "sprite 's' is malformed: its size", false},
      {OneSpriteIndex("", R"(,"pivot":[0.5,null])"), "sprite 's' is malformed: its pivot", false},
      {OneSpriteIndex("", R"(,"border":[1,2,"3",4])"), "sprite 's' is malformed: its border", false},
      {OneSpriteIndex("", R"(,"border":[1,2,3])"), "sprite 's' is malformed: its border", false},
      {OneSpriteIndex("", R"(,"x":3000000000)"), "sprite 's' is malformed: its rectangle", false},
      {OneSpriteIndex("", R"(,"w":1e30)"), "sprite 's' is malformed: its rectangle", false},
      {OneSpriteIndex("", R"(,"x":-4)"), "sprite 's' is malformed: its rectangle", false},
      {OneSpriteIndex("", R"(,"x":0.5)"), "sprite 's' is malformed: its rectangle", false},
      {OneSpriteIndex(R"(,"width":32,"height":32)", R"(,"x":30)"), "sprite 's' is malformed: its rectangle", false},
      {OneSpriteIndex(R"(,"width":32,"height":32)", R"(,"x":24,"size":[16,16],"pivot":[0,1],"border":[1,1,1,1])"), "",
       true},
  };
  for (const auto& [index, logged, kept] : cases) {
    SCOPED_TRACE(index);
    sdltest::TempFolder dir;
    sdltest::WriteText(dir.path() / "Bad.json", index);
    LogCapture log;
    AtlasLibrary atlases;
    atlases.LoadFolder(dir.path());
    EXPECT_EQ(atlases.Lookup("Bad/s") != nullptr, kept);
    // The message must carry the index's file name as a prefix. For the row with no expected text
    // the log is not examined, only the sprite's presence.
    if (!logged.empty()) EXPECT_TRUE(log.Contains("Bad.json: " + logged));
  }
}

// A PNG of the given size, in memory.
std::string PngBytes(const sdltest::TempFolder& dir, int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 128, 255, 255));
  // The name is fixed, so each call with the same folder overwrites the previous picture. The file
  // stays behind, and the picture-file test below relies on that.
  const auto file = dir.path() / "picture.png";
  IMG_SavePNG(s, file.string().c_str());
  SDL_FreeSurface(s);
  return sdltest::ReadBytes(file);
}

TEST(AtlasLibrary, PicturesFromMemoryBecomeSpritesAndCanBeReplaced) {
  sdltest::TempFolder dir;
  sdltest::WriteTestAtlas(dir.path());
  AtlasLibrary atlases;
  atlases.LoadFolder(dir.path());
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  atlases.SetRenderer(renderer);

  std::string error;
  ASSERT_TRUE(atlases.AddPicture("promo", PngBytes(dir, 30, 20), error)) << error;
  SpriteMetrics m;
  ASSERT_TRUE(atlases.Find("promo", m));
  EXPECT_EQ(m.size, (Vec2{30, 20}));
  // This pointer is kept across the second AddPicture on purpose: replacing a picture must update
  // the record in place, so that holders of the pointer see the new size and page.
  const AtlasLibrary::Sprite* s = atlases.Lookup("Pictures/promo");
  ASSERT_NE(s, nullptr);
  EXPECT_NE(atlases.Texture(1, s->regions[0].page), nullptr);

  ASSERT_TRUE(atlases.AddPicture("promo", PngBytes(dir, 12, 40), error)) << error;
  ASSERT_TRUE(atlases.Find("promo", m));
  EXPECT_EQ(m.size, (Vec2{12, 40}));
  EXPECT_EQ(atlases.Lookup("promo"), s) << "replaced in place";
  EXPECT_NE(atlases.Texture(1, s->regions[0].page), nullptr);

  // A picture named like an atlas sprite is reached only by its full name.
  ASSERT_TRUE(atlases.AddPicture("check", PngBytes(dir, 5, 5), error));
  EXPECT_EQ(atlases.Lookup("check")->metrics.size, (Vec2{8, 8}));
  EXPECT_EQ(atlases.Lookup("Pictures/check")->metrics.size, (Vec2{5, 5}));

  std::string forged = PngBytes(dir, 10, 10);
  // A PNG starts with an 8-byte signature, then the 4-byte length and 4-byte type of its header
  // chunk, so the big-endian width sits at offset 16. Bytes 00 00 20 00 are 0x2000, or 8192. The
  // explicit length 4 keeps the zero bytes, at which a plain C string would end.
  forged.replace(16, 4, std::string("\0\0\x20\0", 4));  // width 8192
  EXPECT_FALSE(atlases.AddPicture("huge", forged, error));
  EXPECT_NE(error.find("limit"), std::string::npos);
  // A slash separates atlas from sprite in qualified names, so a picture's own name may not
  // contain one.
  EXPECT_FALSE(atlases.AddPicture("a/b", PngBytes(dir, 5, 5), error));
  EXPECT_EQ(atlases.Lookup("huge"), nullptr);

  // The library lets go of the renderer while it still exists, and the surface goes last because
  // the software renderer draws into it.
  atlases.SetRenderer(nullptr);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}

TEST(AtlasLibrary, APictureFileBecomesASpriteNamedAfterIt) {
  sdltest::TempFolder dir;
  AtlasLibrary atlases;
  // Called only for the file it leaves in the folder; the returned bytes are not needed.
  PngBytes(dir, 30, 20);
  // The extension stays part of the sprite name. No renderer was set, so adding a picture and
  // reading its metrics must work without one.
  EXPECT_EQ(atlases.AddPictureFile(dir.path() / "picture.png"), "Pictures/picture.png");
  SpriteMetrics m;
  ASSERT_TRUE(atlases.Find("Pictures/picture.png", m));
  EXPECT_EQ(m.size, (Vec2{30, 20}));
  EXPECT_EQ(atlases.AddPictureFile(dir.path() / "missing.jpg"), "");
}

}  // namespace
}  // namespace eng::sdl
