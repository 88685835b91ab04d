#pragma once
// Rendered runs of text kept as textures: one white texture per string,
// font role, style and pixel size, tinted when drawn, so a colour or fade
// change costs nothing and an unchanged label is never rendered or
// uploaded again. Looking up a cached run allocates nothing. Runs unused
// for a while are freed.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/sdl/FontLibrary.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace eng::sdl {

class TextCache {
 public:
  // Frames a run may go unused before it is freed.
  static constexpr uint64_t kKeepFrames = 600;
  static constexpr size_t kSweepAbove = 512;

  struct Run {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    int ascent = 0;  // pixels from the top of the texture to the baseline
  };

  explicit TextCache(FontLibrary& fonts) : fonts_(fonts) {}
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // Textures belong to one renderer; changing it drops them all.
  void SetRenderer(SDL_Renderer* renderer);
  // The run's texture; null when nothing can be drawn (empty text, no font).
  const Run* Get(std::string_view text, FontRole role, FontStyle style, int pixelSize);
  // Renders a run to a new white surface (caller frees), glyphs a face
  // lacks taken from the fallback, and the baseline's distance from its
  // top; null when nothing can be drawn.
  SDL_Surface* Render(std::string_view text, FontRole role, FontStyle style, int pixelSize, int* baseline = nullptr);
  // Counts a drawn frame and frees runs unused for kKeepFrames.
  void EndFrame();

  size_t size() const { return runs_.size(); }
  // Textures created so far (a steady screen adds none).
  uint64_t uploads() const { return uploads_; }

 private:
  struct Entry {
    std::string text;
    FontRole role;
    FontStyle style;
    int pixelSize;
    Run run;
    uint64_t lastUsed = 0;
  };
  void Clear();

  FontLibrary& fonts_;
  SDL_Renderer* renderer_ = nullptr;
  std::unordered_map<uint64_t, Entry> runs_;
  uint64_t frame_ = 0;
  uint64_t uploads_ = 0;
};

}  // namespace eng::sdl
