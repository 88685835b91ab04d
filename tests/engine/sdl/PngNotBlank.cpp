// Test tool: exits 0 when a PNG exists and shows a picture, not a blank or
// single-colour frame (at least 16 distinct colours on a sampling grid).

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <set>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: png_not_blank FILE.png\n");
    return 2;
  }
  SDL_Surface* loaded = IMG_Load(argv[1]);
  if (!loaded) {
    std::fprintf(stderr, "png_not_blank: cannot read %s: %s\n", argv[1], IMG_GetError());
    return 1;
  }
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!s) return 1;
  std::set<Uint32> colours;
  const auto* pixels = static_cast<const Uint8*>(s->pixels);
  for (int y = 0; y < s->h; y += 7)
    for (int x = 0; x < s->w; x += 7) colours.insert(*reinterpret_cast<const Uint32*>(pixels + y * s->pitch + x * 4));
  const int w = s->w, h = s->h;
  SDL_FreeSurface(s);
  std::printf("%s: %dx%d, %zu colours sampled\n", argv[1], w, h, colours.size());
  return colours.size() >= 16 ? 0 : 1;
}
