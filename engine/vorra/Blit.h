// Straight-alpha "source over" blending of upright, unscaled texture rectangles and of filled rectangles
// into an ARGB8888 surface, and of scaled ones: the headless frame's fast path (DrawList). SDL's software
// blitter handles these one pixel at a time, colour-modulated copies through its generic path, and scaled
// ones through a temporary surface it allocates for every copy.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "vorra/DrawList.h"

namespace vorra {

// The results are SDL's software renderer's, to the bit: an unmodulated texel goes over the pixel as SDL's
// per-pixel alpha blit does it, a modulated one (tint or opacity) and a fill as its generic blit and blended
// fill do. Nothing outside `clip` (already inside the surface) is touched.
// texels: ARGB8888 words, texelsWidth to a row; the rectangle at (srcX, srcY) has dst's size.
void BlendTexels(SDL_Surface* target, const SDL_Rect& clip, const SDL_Rect& dst, const std::uint32_t* texels,
                 int texelsWidth, int srcX, int srcY, Rgba color);
void BlendFill(SDL_Surface* target, const SDL_Rect& clip, const SDL_Rect& rect, Rgba color);

// A scaled copy of the rectangle src of texels (an ARGB8888 surface) into dst, as SDL's software renderer
// draws it with linear scaling: both rectangles clipped in its way, the part of src that stays stretched by
// SDL into a picture of the clipped size, which then goes over the pixels as BlendTexels does. scratch
// holds that picture; kept by the caller so that frames do not allocate one per quad.
void BlendScaled(SDL_Surface* target, const SDL_Rect& clip, const SDL_Rect& dst, SDL_Surface* texels,
                 const SDL_Rect& src, Rgba color, std::vector<std::uint32_t>* scratch);

}  // namespace vorra
