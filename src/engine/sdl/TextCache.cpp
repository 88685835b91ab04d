/*
 * Turns runs of text into textures and keeps them by a hash of the text, font role, style and
 * size. Get returns a stored run after checking that it really matches, or has Render compose a
 * surface from the primary and fallback fonts and uploads it. EndFrame advances the frame counter
 * and drops runs not used lately. A returned run belongs to the cache and lasts until it is
 * evicted, replaced or cleared.
 */
#include "engine/sdl/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/base/Log.h"
#include "engine/text/Utf8.h"

namespace eng::sdl {
namespace {

uint64_t KeyOf(std::string_view text, FontRole role, FontStyle style, int pixelSize) {
  // Size 16, role 1 and style 2 pack to 4096 + 16 + 2 = 4114 before the multiplication spreads the
  // bits. Different runs can still collide, so Get compares the full fields.
  uint64_t h = std::hash<std::string_view>{}(text);
  h ^= (static_cast<uint64_t>(pixelSize) << 8 | static_cast<uint64_t>(role) << 4 | static_cast<uint64_t>(style)) *
       0x9E3779B97F4A7C15ull;
  return h;
}

}  // namespace

TextCache::~TextCache() { Clear(); }

void TextCache::Clear() {
  for (auto& [key, e] : runs_)
    if (e.run.texture) SDL_DestroyTexture(e.run.texture);
  runs_.clear();
}

void TextCache::SetRenderer(SDL_Renderer* renderer) {
  // Setting the same renderer again keeps the cached textures.
  if (renderer == renderer_) return;
  Clear();
  renderer_ = renderer;
}

// The caller owns the returned surface. The baseline is written only when a surface was made.
SDL_Surface* TextCache::Render(std::string_view text, FontRole role, FontStyle style, int pixelSize, int* baseline) {
  TTF_Font* primary = fonts_.Font(role, style, pixelSize);
  TTF_Font* fallback = fonts_.FallbackFor(role, style, pixelSize);
  if (!primary && !fallback) return nullptr;
  if (!primary) primary = fallback;

  // Split into stretches drawn by one font each.
  struct Piece {
    TTF_Font* font;
    std::string text;
  };
  std::vector<Piece> pieces;
  for (size_t i = 0; i < text.size();) {
    const size_t start = i;
    const char32_t cp = utf8::Next(text, i);
    TTF_Font* font = (fallback && !fonts_.HasGlyph(role, style, cp)) ? fallback : primary;
    // Neighbouring characters in the same font share a piece: two primary letters, one fallback
    // symbol and another letter make three pieces.
    if (pieces.empty() || pieces.back().font != font) pieces.push_back({font, {}});
    pieces.back().text.append(text.substr(start, i - start));
  }
  int ascent = 0, descent = 0;
  for (const Piece& p : pieces) {
    // The tallest ascent and the deepest descent may come from different fonts. Ascents 12 and 14
    // with heights 16 and 17 give 14 + 4 = 18 rows, and the first font's piece starts at row 2 so
    // the baselines meet.
    ascent = std::max(ascent, TTF_FontAscent(p.font));
    descent = std::max(descent, TTF_FontHeight(p.font) - TTF_FontAscent(p.font));
  }
  std::vector<SDL_Surface*> rendered;
  int width = 0, height = ascent + descent;
  for (const Piece& p : pieces) {
    SDL_Surface* s = TTF_RenderUTF8_Blended(p.font, p.text.c_str(), SDL_Color{255, 255, 255, 255});
    // Failed pieces are stored as null too, so the indexes keep matching those of pieces.
    rendered.push_back(s);
    if (s) width += s->w;
  }
  SDL_Surface* out = nullptr;
  if (width > 0 && height > 0) out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (out) {
    SDL_FillRect(out, nullptr, 0);
    int x = 0;
    for (size_t k = 0; k < pieces.size(); ++k) {
      SDL_Surface* s = rendered[k];
      if (!s) continue;
      // Copies the glyphs' alpha as it is instead of blending it into the transparent picture.
      SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
      SDL_Rect to{x, ascent - TTF_FontAscent(pieces[k].font), s->w, s->h};
      SDL_BlitSurface(s, nullptr, out, &to);
      x += s->w;
    }
    if (baseline) *baseline = ascent;
  }
  for (SDL_Surface* s : rendered) SDL_FreeSurface(s);
  return out;
}

const TextCache::Run* TextCache::Get(std::string_view text, FontRole role, FontStyle style, int pixelSize) {
  if (text.empty() || !renderer_ || pixelSize <= 0) return nullptr;
  // Clamped before the key is made, so all oversized requests share one entry.
  pixelSize = std::min(pixelSize, FontLibrary::kMaxPixelSize);
  const uint64_t key = KeyOf(text, role, style, pixelSize);
  auto it = runs_.find(key);
  if (it != runs_.end() && it->second.text == text && it->second.role == role && it->second.style == style &&
      it->second.pixelSize == pixelSize) {
    it->second.lastUsed = frame_;
    return it->second.run.texture ? &it->second.run : nullptr;
  }
  if (it != runs_.end()) {  // a different run with the same hash: replace it
    if (it->second.run.texture) SDL_DestroyTexture(it->second.run.texture);
    runs_.erase(it);
  }
  // The entry is stored even if rendering fails; its null texture makes later calls return null
  // without trying again until it is evicted.
  Entry e{std::string(text), role, style, pixelSize, {}, frame_};
  if (SDL_Surface* s = Render(text, role, style, pixelSize, &e.run.ascent)) {
    e.run.texture = SDL_CreateTextureFromSurface(renderer_, s);
    e.run.width = s->w;
    e.run.height = s->h;
    SDL_FreeSurface(s);
    if (e.run.texture) {
      SDL_SetTextureBlendMode(e.run.texture, SDL_BLENDMODE_BLEND);
      ++uploads_;
    }
  }
  // References into an unordered_map survive rehashing, so adding other runs does not move this
  // one.
  auto& stored = runs_.emplace(key, std::move(e)).first->second;
  return stored.run.texture ? &stored.run : nullptr;
}

void TextCache::EndFrame() {
  ++frame_;
  // A cache of more than kSweepAbove runs is swept every frame, a smaller one only every
  // kKeepFrames frames, so its unused runs may stay longer.
  if (runs_.size() <= kSweepAbove && frame_ % kKeepFrames != 0) return;
  for (auto it = runs_.begin(); it != runs_.end();) {
    if (frame_ - it->second.lastUsed >= kKeepFrames) {
      if (it->second.run.texture) SDL_DestroyTexture(it->second.run.texture);
      it = runs_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace eng::sdl
