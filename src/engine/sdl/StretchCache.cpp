/*
 * Get looks up a stretched copy by page, source rectangle and target size, and has Make render it
 * into a target texture on the first request. Each use stamps the entry with the current frame
 * number; EndFrame advances that number and frees entries whose stamp is too old. The cache owns
 * the copies but not the pages, which its keys hold only by address.
 */
#include "engine/sdl/StretchCache.h"

#include <SDL.h>

#include <functional>

namespace eng::sdl {

StretchCache::~StretchCache() { Clear(); }

size_t StretchCache::KeyHash::operator()(const Key& k) const {
  size_t h = std::hash<const void*>()(k.page);
  // Multiplying before each step makes the order count, so swapped width and height usually hash
  // differently.
  for (int v : {k.x, k.y, k.w, k.h, k.width, k.height}) h = h * 1000003u ^ static_cast<size_t>(v);
  return h;
}

void StretchCache::SetRenderer(SDL_Renderer* renderer) {
  // The old textures must go while their own renderer is still alive.
  Clear();
  renderer_ = renderer;
}

void StretchCache::Clear() {
  for (auto& [key, entry] : entries_)
    if (entry.texture) SDL_DestroyTexture(entry.texture);
  entries_.clear();
}

SDL_Texture* StretchCache::Get(SDL_Texture* page, const int source[4], int width, int height) {
  if (!renderer_ || !page || width <= 0 || height <= 0) return nullptr;
  const Key key{page, source[0], source[1], source[2], source[3], width, height};
  // Creates an empty entry for a new key. If Make fails, the texture stays null and the next Get
  // tries again.
  Entry& entry = entries_[key];
  if (!entry.texture) entry.texture = Make(key);
  entry.lastUsed = frame_;
  return entry.texture;
}

SDL_Texture* StretchCache::Make(const Key& key) {
  Uint32 format = 0;
  if (SDL_QueryTexture(key.page, &format, nullptr, nullptr, nullptr) != 0) return nullptr;
  // Takes the page's format and must be a target texture, because the stretch is rendered into it.
  SDL_Texture* out = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, key.width, key.height);
  if (!out) return nullptr;
  // Everything the stretch touches is put back as it was.
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  SDL_Rect clip{};
  SDL_RenderGetClipRect(renderer_, &clip);
  const bool clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
  SDL_BlendMode drawMode = SDL_BLENDMODE_NONE, pageMode = SDL_BLENDMODE_NONE;
  SDL_GetRenderDrawBlendMode(renderer_, &drawMode);
  SDL_GetTextureBlendMode(key.page, &pageMode);
  Uint8 r = 0, g = 0, b = 0, a = 0, mr = 255, mg = 255, mb = 255, ma = 255;
  SDL_GetRenderDrawColor(renderer_, &r, &g, &b, &a);
  SDL_GetTextureColorMod(key.page, &mr, &mg, &mb);
  SDL_GetTextureAlphaMod(key.page, &ma);
  SDL_ScaleMode scale = SDL_ScaleModeLinear;
  SDL_GetTextureScaleMode(key.page, &scale);

  bool ok = SDL_SetRenderTarget(renderer_, out) == 0;
  if (ok) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    // Clears to transparent with blending off, so that zeros are written instead of blended in.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    // Unblended and unmodulated, SDL stretches straight into the picture.
    SDL_SetTextureBlendMode(key.page, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(key.page, 255, 255, 255);
    SDL_SetTextureAlphaMod(key.page, 255);
    SDL_SetTextureScaleMode(key.page, SDL_ScaleModeLinear);
    const SDL_Rect source{key.x, key.y, key.w, key.h};
    ok = SDL_RenderCopy(renderer_, key.page, &source, nullptr) == 0;
    SDL_RenderFlush(renderer_);
    SDL_SetRenderTarget(renderer_, target);
  }
  SDL_SetTextureBlendMode(key.page, pageMode);
  SDL_SetTextureColorMod(key.page, mr, mg, mb);
  SDL_SetTextureAlphaMod(key.page, ma);
  SDL_SetTextureScaleMode(key.page, scale);
  SDL_SetRenderDrawBlendMode(renderer_, drawMode);
  SDL_SetRenderDrawColor(renderer_, r, g, b, a);
  // A null rectangle switches clipping off, which differs from clipping to an empty one.
  SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
  if (!ok) {
    SDL_DestroyTexture(out);
    return nullptr;
  }
  // The copy kept the page's alpha unblended; blending happens when the copy is drawn.
  SDL_SetTextureBlendMode(out, SDL_BLENDMODE_BLEND);
  return out;
}

void StretchCache::EndFrame() {
  ++frame_;
  std::erase_if(entries_, [this](auto& e) {
    // An entry last used in frame 10 survives frame 610, a gap of 600, and is freed in frame 611.
    if (frame_ - e.second.lastUsed <= kKeepFrames) return false;
    if (e.second.texture) SDL_DestroyTexture(e.second.texture);
    return true;
  });
}

}  // namespace eng::sdl
