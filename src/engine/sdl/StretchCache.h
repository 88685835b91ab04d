#pragma once
// Scaled copies of atlas rectangles for SDL's software renderer. SDL draws a
// linearly sampled, blended scaled copy by stretching the source into a
// picture of the target size and blending that picture unscaled; this keeps
// such stretched pictures, made by SDL's same stretch, so a sprite drawn at
// the same size again costs only the blend. Being an unscaled copy, it is
// also cut exactly by any clip rectangle, which a scaled copy is not (SDL
// then resamples the part that is left). Entries unused for a while go.

#include <cstddef>
#include <cstdint>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace eng::sdl {

class StretchCache {
 public:
  // Frames an entry may go unused before it is freed.
  static constexpr uint64_t kKeepFrames = 600;

  StretchCache() = default;
  ~StretchCache();
  StretchCache(const StretchCache&) = delete;
  StretchCache& operator=(const StretchCache&) = delete;

  // Textures belong to one renderer; changing it drops them all.
  void SetRenderer(SDL_Renderer* renderer);
  // The rectangle (x, y, w, h) of `page` stretched to width x height with
  // linear sampling; made on first use (the renderer's target, clip and
  // draw state are kept); null when it cannot be made.
  SDL_Texture* Get(SDL_Texture* page, const int source[4], int width, int height);
  // Frees entries unused for kKeepFrames calls.
  void EndFrame();
  void Clear();
  size_t size() const { return entries_.size(); }

 private:
  struct Key {
    SDL_Texture* page;
    int x, y, w, h, width, height;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  struct Entry {
    SDL_Texture* texture = nullptr;
    uint64_t lastUsed = 0;
  };
  SDL_Texture* Make(const Key& key);

  SDL_Renderer* renderer_ = nullptr;
  std::unordered_map<Key, Entry, KeyHash> entries_;
  uint64_t frame_ = 0;
};

}  // namespace eng::sdl
