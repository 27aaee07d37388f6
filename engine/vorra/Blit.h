// Straight-alpha "source over" blending of upright, unscaled texture rectangles and of filled rectangles
// into an ARGB8888 surface, and of scaled ones: the headless frame's fast path (DrawList). SDL's software
// blitter handles these one pixel at a time, colour-modulated copies through its generic path, and scaled
// ones through a temporary surface it allocates and stretches for every copy.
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

// A scaled copy as SDL's software renderer makes it with linear scaling: src (of a texelsW × texelsH
// texture) is stretched to the size dst ends with and goes over the pixels inside shown as BlendTexels
// does. A quad inside the frame has both rectangles clipped to clip first (src by the same share); one
// across the frame's edges is stretched whole and clipped after. False when nothing is left to draw.
bool ScaledCopy(const SDL_Surface* target, const SDL_Rect& clip, int texelsW, int texelsH, SDL_Rect* src,
                SDL_Rect* dst, SDL_Rect* shown);

}  // namespace vorra
