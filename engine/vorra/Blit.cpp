#include "vorra/Blit.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vorra {

namespace {

// x / 255 truncated, as SDL divides; exact for 0 ≤ x ≤ 255 × 255.
constexpr std::uint32_t Div255(std::uint32_t x) {
    x += 1;
    return (x + (x >> 8)) >> 8;
}

bool IsWhite(Rgba c) {
    return c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
}

std::uint32_t Channel(std::uint32_t p, int shift) {
    return p >> shift & 0xFF;
}

// SDL's per-pixel alpha blit: s × a / 256 + d × (255 − a) / 256 per channel (the alpha channel takes 255 for
// s), each product truncated; clear texels leave the pixel, opaque ones replace it.
std::uint32_t Over(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t a = s >> 24;
    if (a == 0) return d;
    if (a == 255) return s;
    const auto mix = [&](std::uint32_t c, int shift) {
        return ((c * a >> 8) + (Channel(d, shift) * (255 - a) >> 8)) << shift;
    };
    return mix(255, 24) | mix(Channel(s, 16), 16) | mix(Channel(s, 8), 8) | mix(Channel(s, 0), 0);
}

// SDL's modulated blit (and its blended fill): the texel times m / 255, premultiplied by its alpha a, plus
// d × (255 − a) / 255; the alpha becomes a + da × (255 − a) / 255. Every division truncates.
std::uint32_t OverModulated(std::uint32_t s, std::uint32_t d, Rgba m) {
    const std::uint32_t a = Div255((s >> 24) * m.a);
    const auto mix = [&](std::uint32_t c, int shift) {
        return (Div255(c * a) + Div255(Channel(d, shift) * (255 - a))) << shift;
    };
    return mix(255, 24) | mix(Div255(Channel(s, 16) * m.r), 16) | mix(Div255(Channel(s, 8) * m.g), 8) |
           mix(Div255(Channel(s, 0) * m.b), 0);
}

#if defined(__SSE2__)

// The vector forms compute exactly what the scalar ones above do, four pixels at a time.

__m128i Div255x8(__m128i x) {
    x = _mm_add_epi16(x, _mm_set1_epi16(1));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

__m128i Load(const std::uint32_t* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

void Put(std::uint32_t* p, __m128i v) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
}

__m128i AlphaIs(__m128i v, std::uint32_t alpha) {  // per pixel: all ones where the alpha is `alpha`
    const __m128i mask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    return _mm_cmpeq_epi32(_mm_and_si128(v, mask), _mm_set1_epi32(static_cast<int>(alpha << 24)));
}

bool All(__m128i mask) {
    return _mm_movemask_epi8(mask) == 0xFFFF;
}

__m128i Select(__m128i mask, __m128i yes, __m128i no) {
    return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
}

__m128i Alpha16(__m128i v16) {  // each pixel's alpha in its four lanes
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(v16, 0xFF), 0xFF);
}

const __m128i& AlphaLanes() {
    static const __m128i lanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    return lanes;
}

inline __attribute__((always_inline)) __m128i Over4(__m128i s, __m128i d) {
    const __m128i zero = _mm_setzero_si128();
    const auto half = [&](__m128i s16, __m128i d16) {
        const __m128i a = Alpha16(s16);
        const __m128i sm = _mm_srli_epi16(_mm_mullo_epi16(s16, _mm_or_si128(a, AlphaLanes())), 8);
        const __m128i dm = _mm_srli_epi16(_mm_mullo_epi16(d16, _mm_sub_epi16(_mm_set1_epi16(255), a)), 8);
        return _mm_add_epi16(sm, dm);
    };
    const __m128i mixed = _mm_packus_epi16(half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                                           half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
    return Select(AlphaIs(s, 255), s, Select(AlphaIs(s, 0), d, mixed));
}

// Over4, with the arithmetic skipped where the four are all opaque or all clear.
inline __attribute__((always_inline)) void Store4(__m128i s, std::uint32_t* dst) {
    if (All(AlphaIs(s, 255))) {
        Put(dst, s);
        return;
    }
    if (!All(AlphaIs(s, 0))) Put(dst, Over4(s, Load(dst)));
}

// m16: 16-bit lanes b, g, r, a, b, g, r, a.
__m128i OverModulated4(__m128i s, __m128i d, __m128i m16) {
    const __m128i zero = _mm_setzero_si128();
    const auto half = [&](__m128i s16, __m128i d16) {
        s16 = Div255x8(_mm_mullo_epi16(s16, m16));
        const __m128i a = Alpha16(s16);
        const __m128i sm = Div255x8(_mm_mullo_epi16(_mm_or_si128(s16, AlphaLanes()), a));
        const __m128i dm = Div255x8(_mm_mullo_epi16(d16, _mm_sub_epi16(_mm_set1_epi16(255), a)));
        return _mm_add_epi16(sm, dm);
    };
    return _mm_packus_epi16(half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                            half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
}

#endif

void BlendRow(const std::uint32_t* src, std::uint32_t* dst, int n) {
    int i = 0;
#if defined(__SSE2__)
    // Eight at a time: sprites are mostly opaque, and one test then covers two stores.
    for (; i + 8 <= n; i += 8) {
        const __m128i s0 = Load(src + i), s1 = Load(src + i + 4);
        if (All(AlphaIs(_mm_and_si128(s0, s1), 255))) {
            Put(dst + i, s0);
            Put(dst + i + 4, s1);
            continue;
        }
        if (All(AlphaIs(_mm_or_si128(s0, s1), 0))) continue;
        Store4(s0, dst + i);
        Store4(s1, dst + i + 4);
    }
#endif
    for (; i < n; ++i)
        dst[i] = Over(src[i], dst[i]);
}

void BlendModulatedRow(const std::uint32_t* src, std::uint32_t* dst, int n, Rgba m) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i m16 = _mm_set_epi16(m.a, m.r, m.g, m.b, m.a, m.r, m.g, m.b);
    for (; i + 4 <= n; i += 4) {
        const __m128i s = Load(src + i);
        if (All(AlphaIs(s, 0))) continue;
        Put(dst + i, OverModulated4(s, Load(dst + i), m16));
    }
#endif
    for (; i < n; ++i)
        dst[i] = OverModulated(src[i], dst[i], m);
}

// OverModulated of one colour (white modulation) over a row, its premultiplied part worked out once.
void FillRow(std::uint32_t argb, std::uint32_t* dst, int n) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i s16 = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(argb)), _mm_setzero_si128());
    const __m128i a = Alpha16(s16);
    const __m128i sm = Div255x8(_mm_mullo_epi16(_mm_or_si128(s16, AlphaLanes()), a));
    const __m128i ia = _mm_sub_epi16(_mm_set1_epi16(255), a);
    const __m128i zero = _mm_setzero_si128();
    for (; i + 4 <= n; i += 4) {
        const __m128i d = Load(dst + i);
        const __m128i lo = _mm_add_epi16(sm, Div255x8(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), ia)));
        const __m128i hi = _mm_add_epi16(sm, Div255x8(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), ia)));
        Put(dst + i, _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < n; ++i)
        dst[i] = OverModulated(argb, dst[i], Rgba{});
}

constexpr int PREFETCH_ROWS = 2;  // how far ahead of the row being blended

// Frame rows are far apart, so the hardware prefetcher does not see the next one coming.
void Prefetch(const std::uint32_t* row, int n) {
#if defined(__SSE2__)
    for (int i = 0; i < n; i += 16)
        _mm_prefetch(reinterpret_cast<const char*>(row + i), _MM_HINT_T0);
#else
    (void)row;
    (void)n;
#endif
}

std::uint32_t* Row(SDL_Surface* target, int x, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels) +
                                            static_cast<std::ptrdiff_t>(y) * target->pitch) +
           x;
}

}  // namespace

void BlendTexels(SDL_Surface* target, const SDL_Rect& clip, const SDL_Rect& dst, const std::uint32_t* texels,
                 int texelsWidth, int srcX, int srcY, Rgba color) {
    SDL_Rect shown;
    if (!SDL_IntersectRect(&dst, &clip, &shown)) return;
    const int sx = srcX + shown.x - dst.x, sy = srcY + shown.y - dst.y;
    const bool white = IsWhite(color);
    for (int row = 0; row < std::min(PREFETCH_ROWS, shown.h); ++row)
        Prefetch(Row(target, shown.x, shown.y + row), shown.w);
    for (int row = 0; row < shown.h; ++row) {
        const std::uint32_t* src = texels + static_cast<std::ptrdiff_t>(sy + row) * texelsWidth + sx;
        std::uint32_t* out = Row(target, shown.x, shown.y + row);
        if (row + PREFETCH_ROWS < shown.h)
            Prefetch(Row(target, shown.x, shown.y + row + PREFETCH_ROWS), shown.w);
        if (white) {
            BlendRow(src, out, shown.w);
        } else {
            BlendModulatedRow(src, out, shown.w, color);
        }
    }
}

void BlendFill(SDL_Surface* target, const SDL_Rect& clip, const SDL_Rect& rect, Rgba color) {
    SDL_Rect shown;
    if (!SDL_IntersectRect(&rect, &clip, &shown)) return;
    const std::uint32_t argb = std::uint32_t{color.a} << 24 | color.r << 16 | color.g << 8 | color.b;
    for (int row = 0; row < shown.h; ++row) {
        std::uint32_t* out = Row(target, shown.x, shown.y + row);
        if (color.a == 255) {
            std::fill_n(out, shown.w, argb);
        } else {
            FillRow(argb, out, shown.w);
        }
    }
}

}  // namespace vorra
