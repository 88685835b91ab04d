#pragma once
// Helpers for the backend tests: a temporary folder, a tiny atlas written
// into it, and reading pixels back from a saved PNG.

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace sdltest {

class TempFolder {
 public:
  TempFolder() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() / ("marigold-sdl-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

// A 32 x 16 page: an 8 x 8 sprite "check" of 2 x 2 pixel squares (red and
// blue, red top-left) at (0, 0), a solid white 8 x 8 sprite "white" at
// (8, 0), and a 16 x 16 sprite "halves" (left half red, right half blue)
// at (16, 0).
inline void WriteTestAtlas(const std::filesystem::path& atlasFolder, const std::string& atlas = "Test") {
  std::filesystem::create_directories(atlasFolder);
  SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, 32, 16, 32, SDL_PIXELFORMAT_ABGR8888);
  auto* px = static_cast<Uint32*>(page->pixels);
  const Uint32 red = SDL_MapRGBA(page->format, 255, 0, 0, 255), blue = SDL_MapRGBA(page->format, 0, 0, 255, 255);
  const Uint32 white = SDL_MapRGBA(page->format, 255, 255, 255, 255), clear = SDL_MapRGBA(page->format, 0, 0, 0, 0);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 32; ++x) {
      Uint32& p = px[y * (page->pitch / 4) + x];
      if (x >= 16)
        p = x < 24 ? red : blue;
      else if (y >= 8)
        p = clear;
      else if (x >= 8)
        p = white;
      else
        p = ((x / 2) + (y / 2)) % 2 == 0 ? red : blue;
    }
  IMG_SavePNG(page, (atlasFolder / (atlas + "_0.png")).string().c_str());
  SDL_FreeSurface(page);
  WriteText(atlasFolder / (atlas + ".json"),
            R"({"format":"marigold-atlas","version":1,"atlas":")" + atlas +
                R"(","scale":1,"padding":0,"pages":[{"file":")" + atlas +
                R"(_0.png","width":32,"height":16}],"sprites":{)"
                R"("check":{"page":0,"x":0,"y":0,"w":8,"h":8,"pivot":[0.5,0.5],"size":[8,8]},)"
                R"("halves":{"page":0,"x":16,"y":0,"w":16,"h":16,"pivot":[0.5,0.5],"size":[16,16]},)"
                R"("white":{"page":0,"x":8,"y":0,"w":8,"h":8,"pivot":[0,0],"size":[8,8],"border":[1,2,3,4]}}})");
}

// A saved picture, read back as 32-bit RGBA.
class Picture {
 public:
  explicit Picture(const std::string& file) {
    if (SDL_Surface* s = IMG_Load(file.c_str())) {
      surface_ = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
      SDL_FreeSurface(s);
    }
  }
  ~Picture() {
    if (surface_) SDL_FreeSurface(surface_);
  }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  bool ok() const { return surface_ != nullptr; }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  // The pixel at (x, y) from the top-left as 0xRRGGBB.
  Uint32 Rgb(int x, int y) const {
    Uint8 r, g, b, a;
    SDL_GetRGBA(static_cast<const Uint32*>(surface_->pixels)[y * (surface_->pitch / 4) + x], surface_->format, &r, &g,
                &b, &a);
    return (Uint32(r) << 16) | (Uint32(g) << 8) | b;
  }

 private:
  SDL_Surface* surface_ = nullptr;
};

inline std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace sdltest
