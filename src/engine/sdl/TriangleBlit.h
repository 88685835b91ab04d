#pragma once

#include <SDL.h>

namespace eng::sdl {

// A textured, blended triangle drawn as SDL's software renderer draws one from
// SDL_RenderGeometry: the same pixels chosen, the same texel for each, the
// same colour modulation and blending, to the bit. SDL divides twice per pixel
// to find the texel; this steps the texel along each row instead, several
// times faster for the large tilted cards.
//
// `src` holds the texture's pixels (ARGB8888) at its size; `dst`
// is the renderer's output (ARGB8888 or XRGB8888), drawn only inside `clip`.
// `v` holds up to 8 triangles, in SDL_RenderGeometry's order; the corners of
// each share one colour. False, with nothing drawn, for anything else (other
// formats, out-of-range texture coordinates, huge triangles), which is then
// left to SDL.
bool BlitTriangles(const SDL_Surface& src, SDL_Surface& dst, const SDL_Rect& clip, const SDL_Vertex* v, int count);

// Whether BlitTriangles can draw from `src` onto `dst` at all.
bool CanBlitTriangles(const SDL_Surface& src, const SDL_Surface& dst);

}  // namespace eng::sdl
