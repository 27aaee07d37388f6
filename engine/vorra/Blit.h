// Straight-alpha "source over" blending of upright, unscaled texture rectangles and of filled rectangles
// into an ARGB8888 surface: the headless frame's fast path (DrawList). SDL's software blitter handles these
// one pixel at a time, and colour-modulated copies through its generic path.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "vorra/DrawList.h"

namespace vorra {

// The results are SDL's software renderer's, to the bit: an unmodulated texel goes over the pixel as SDL's
// per-pixel alpha blit does it, a modulated one (tint or opacity) and a fill as its generic blit and blended
// fill do. Nothing outside `clip` (already inside the surface) is touched.
// texels: ARGB8888 words, texelsWidth to a row; the rectangle at (srcX, srcY) has dst's size.
void BlendTexels(SDL_Surface* target, const SDL_Rect& clip, const SDL_Rect& dst, const std::uint32_t* texels,
                 int texelsWidth, int srcX, int srcY, Rgba color);
void BlendFill(SDL_Surface* target, const SDL_Rect& clip, const SDL_Rect& rect, Rgba color);

}  // namespace vorra
