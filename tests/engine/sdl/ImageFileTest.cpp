/*
 * Checks how encoded images are vetted by their headers and then decoded or loaded. Hand-built PNG
 * and JPEG headers without pixel data go through ImageFile::Check, which must read the size, apply
 * the limits and explain each refusal. A real PNG, written and read back through SDL, then goes
 * through Decode, first intact and then with a forged width. The builders at the top make the
 * bytes, and the parameter table pairs them with the expected verdict.
 */
#include "engine/sdl/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace eng::sdl {
namespace {

// Big-endian, the byte order of PNG integers; each cast keeps the low eight bits. 5000 is 0x1388,
// so it becomes 00 00 13 88.
std::string Be32(uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

// A PNG signature and IHDR chunk claiming the given size (no pixel data).
std::string PngHeader(uint32_t w, uint32_t h) {
  // The explicit lengths keep the embedded zero bytes, at which a plain C string would end. 13 is
  // the IHDR payload: 4 + 4 bytes of size and 5 of format. The checksum is left at zero, so the
  // accepted cases also show that Check does not insist on a valid one.
  return std::string("\x89PNG\r\n\x1a\n", 8) + Be32(13) + "IHDR" + Be32(w) + Be32(h) +
         std::string("\x08\x06\0\0\0", 5) + Be32(0);
}

// A JPEG start, an APP0 segment, then a baseline frame header of the given size.
std::string JpegHeader(unsigned w, unsigned h, unsigned char sof = 0xC0) {
  std::string s("\xFF\xD8", 2);
  s += std::string("\xFF\xE0\x00\x10JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 18);
  // The segment length 0x11 is 17: 2 for itself, 1 for the precision, 4 for the size and 10 for
  // the component data appended last.
  s += std::string("\xFF", 1) + static_cast<char>(sof) + std::string("\x00\x11\x08", 3);
  // A JPEG frame header stores the height before the width, the reverse of PNG.
  s += static_cast<char>(h >> 8);
  s += static_cast<char>(h & 0xFF);
  s += static_cast<char>(w >> 8);
  s += static_cast<char>(w & 0xFF);
  s += std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10);
  return s;
}

struct HeaderCase {
  const char* name;
  std::string bytes;
  bool accepted;
  // Compared only for accepted cases; refused ones carry 0.
  int width, height;
};

class ImageHeaderCheck : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(ImageHeaderCheck, ReadsTheSizeAndAppliesTheLimits) {
  const HeaderCase& c = GetParam();
  ImageHeader header;
  std::string error;
  EXPECT_EQ(ImageFile::Check(c.bytes, header, error), c.accepted) << error;
  if (c.accepted) {
    EXPECT_EQ(header.width, c.width);
    EXPECT_EQ(header.height, c.height);
  } else {
    EXPECT_FALSE(error.empty());
  }
}

// The limit is inclusive: 4096 passes and 4097 fails. 0xFFFFFFFF would be -1 as a signed int and
// slip under a plain upper bound. The PNG cut at 20 bytes keeps its width (bytes 16 to 19) but
// loses its height; the JPEG cut at 24 ends just before the precision and size.
INSTANTIATE_TEST_SUITE_P(
    Headers, ImageHeaderCheck,
    ::testing::Values(HeaderCase{"png_small", PngHeader(300, 200), true, 300, 200},
                      HeaderCase{"png_at_limit", PngHeader(4096, 4096), true, 4096, 4096},
                      HeaderCase{"png_too_wide", PngHeader(4097, 10), false, 0, 0},
                      HeaderCase{"png_too_tall", PngHeader(10, 100000), false, 0, 0},
                      HeaderCase{"png_huge_claim", PngHeader(0xFFFFFFFFu, 0xFFFFFFFFu), false, 0, 0},
                      HeaderCase{"png_zero", PngHeader(0, 10), false, 0, 0},
                      HeaderCase{"png_cut_short", PngHeader(300, 200).substr(0, 20), false, 0, 0},
                      HeaderCase{"jpeg_small", JpegHeader(640, 480), true, 640, 480},
                      HeaderCase{"jpeg_progressive", JpegHeader(1024, 768, 0xC2), true, 1024, 768},
                      HeaderCase{"jpeg_too_large", JpegHeader(5000, 3000), false, 0, 0},
                      HeaderCase{"jpeg_cut_short", JpegHeader(640, 480).substr(0, 24), false, 0, 0},
                      HeaderCase{"gif", std::string("GIF89a\x10\x00\x10\x00", 10), false, 0, 0},
                      HeaderCase{"empty", std::string(), false, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ImageFile, RefusesFilesOverTheByteCapBeforeReadingTheHeader) {
  std::string big = PngHeader(16, 16);
  // One byte over the cap, behind a header whose 16 x 16 size is within the limits, so only the
  // file's length can be the reason for refusal.
  big.resize(kMaxImageFileBytes + 1, '\0');
  ImageHeader header;
  std::string error;
  EXPECT_FALSE(ImageFile::Check(big, header, error));
  EXPECT_NE(error.find("bytes"), std::string::npos);
}

TEST(ImageFile, DecodesARealPngAndRefusesItsHeaderLyingAboutTheSize) {
  // Unequal sides, 7 x 5, would expose a swapped width and height.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 7, 5, 32, SDL_PIXELFORMAT_ABGR8888);
  ASSERT_NE(s, nullptr);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 200, 30, 255));
  std::string bytes;
  {
    const std::string path = ::testing::TempDir() + "/marigold_image_test.png";
    ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0);
    SDL_RWops* in = SDL_RWFromFile(path.c_str(), "rb");
    ASSERT_NE(in, nullptr);
    bytes.resize(static_cast<size_t>(SDL_RWsize(in)));
    SDL_RWread(in, bytes.data(), 1, bytes.size());
    SDL_RWclose(in);
    // The file is gone before decoding starts, so Decode has only the bytes in memory to work
    // from.
    std::remove(path.c_str());
  }
  SDL_FreeSurface(s);

  std::string error;
  SDL_Surface* decoded = ImageFile::Decode(bytes, error);
  ASSERT_NE(decoded, nullptr) << error;
  EXPECT_EQ(decoded->w, 7);
  EXPECT_EQ(decoded->h, 5);
  Uint8 r, g, b, a;
  // Reading the first pixel through a Uint32 relies on the decoded surface having four bytes per
  // pixel.
  SDL_GetRGBA(static_cast<Uint32*>(decoded->pixels)[0], decoded->format, &r, &g, &b, &a);
  EXPECT_EQ(g, 200);
  SDL_FreeSurface(decoded);

  // The same file with its IHDR rewritten to claim 5000 x 5 is refused undecoded.
  std::string forged = bytes;
  // The width sits at offset 16, after the 8-byte signature, the 4-byte length and the 4-byte
  // chunk type. The checksum no longer matches, so the word "limit" in the error shows that the
  // size check refused the file, not the decoder.
  forged.replace(16, 4, Be32(5000));
  EXPECT_EQ(ImageFile::Decode(forged, error), nullptr);
  EXPECT_NE(error.find("limit"), std::string::npos);
}

TEST(ImageFile, LoadReportsAMissingFileByName) {
  std::string error;
  EXPECT_EQ(ImageFile::Load("/nonexistent/picture.png", error), nullptr);
  EXPECT_NE(error.find("/nonexistent/picture.png"), std::string::npos);
}

}  // namespace
}  // namespace eng::sdl
