/*
 * Fills, copies and blends rectangles of 32-bit pixels row by row. The blends work in tiers that
 * share one running x: groups of eight where AVX2 is chosen, then groups of four, then MixPixel or
 * MixColor for what is left. The tiers must give identical results, or the seams between them
 * would show, so a change to the arithmetic of one has to be made in the others. There is no
 * bounds check: rectangles must already lie inside the target.
 */
#include "engine/render/PixelBlend.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__clang__) || defined(__GNUC__))
#include <immintrin.h>
#define DUSTLANTERN_AVX2 1
#endif

namespace Engine {

namespace {
// The stride counts pixels, not bytes. The row offset is widened before it is multiplied, so a
// large picture does not overflow int.
std::uint32_t* RowOf(const PixelBlend::Target& target, const PixelRect& rect, int y) {
    return target.pixels + static_cast<std::ptrdiff_t>(rect.y + y) * target.stride + rect.x;
}

// One pixel of SDL's per-pixel alpha blend: each channel (alpha too, against 255)
// s * a >> 8 plus d * (255 - a) >> 8.
std::uint32_t MixPixel(std::uint32_t s, std::uint32_t d) {
    std::uint32_t a = s >> 24;
    // Both ends return early because the shifts lose a little: a target channel of 200 under alpha
    // 0 would become 200 * 255 >> 8 = 199.
    if (a == 0) return d;
    if (a == 255) return s;
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        std::uint32_t sc = (s >> shift) & 0xFF, dc = (d >> shift) & 0xFF;
        // The alpha channel is weighted by 255 instead of by itself. Source alpha 128 over an
        // opaque target gives 127 + 126 = 253, so the target's alpha can end slightly below 255.
        std::uint32_t sm = shift == 24 ? 255 : a;
        out |= (((sc * sm) >> 8) + ((dc * (255 - a)) >> 8)) << shift;
    }
    return out;
}

// One pixel of SDL's blend of an opaque picture at opacity `a`: d + ((s - d) * a >> 8) in
// 16-bit lanes (shifted as unsigned, added as bytes), the alpha set to opaque.
std::uint32_t MixColor(std::uint32_t s, std::uint32_t d, std::uint32_t a) {
    std::uint32_t out = 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        std::uint32_t sc = (s >> shift) & 0xFF, dc = (d >> shift) & 0xFF;
        // A negative difference wraps and comes back right once cut to a byte: s 10, d 20, a 128
        // gives -1280, which is 64256 in 16 bits, shifted 251; 20 + 251 = 271, and its low byte is
        // 15.
        std::uint32_t t = ((((sc - dc) * a) & 0xFFFF) >> 8);
        out |= ((dc + t) & 0xFF) << shift;
    }
    return out;
}

#if defined(DUSTLANTERN_AVX2)
// Eight pixels at a time: the same operations as SDL's, lane for lane (the unpacks and the
// pack work within each half, so the pixels come back in order).
__attribute__((target("avx2"))) int BlendPictureRow8(std::uint32_t* d, const std::uint32_t* s, int width) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i full = _mm256_set1_epi32(255);
    // The arguments run from the highest lane down, so 0xFF falls on each pixel's alpha lane.
    // Or-ed with the pixel's alpha it makes that weight 255, as in MixPixel.
    const __m256i alphaLane = _mm256_set_epi16(0xFF, 0, 0, 0, 0xFF, 0, 0, 0, 0xFF, 0, 0, 0, 0xFF, 0, 0, 0);
    // For a value of 0 to 255, flipping the low eight bits is the same as 255 minus it.
    const __m256i invert = _mm256_set1_epi16(0xFF);
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        __m256i sp = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + x));
        __m256i a = _mm256_srli_epi32(sp, 24);
        __m256i opaque = _mm256_cmpeq_epi32(a, full);
        // Groups that are wholly opaque or wholly clear skip the arithmetic; for a clear group the
        // target is not even loaded.
        if (_mm256_movemask_epi8(opaque) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x), sp);
            continue;
        }
        __m256i clear = _mm256_cmpeq_epi32(a, zero);
        if (_mm256_movemask_epi8(clear) == -1) continue;
        __m256i dp = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + x));
        // Alpha 0x80 becomes 0x00800080 here, and the unpacks below double that to fill the
        // pixel's four 16-bit lanes.
        __m256i aw = _mm256_or_si256(a, _mm256_slli_epi32(a, 16));
        __m256i aLo = _mm256_unpacklo_epi32(aw, aw), aHi = _mm256_unpackhi_epi32(aw, aw);
        __m256i sLo = _mm256_unpacklo_epi8(sp, zero), sHi = _mm256_unpackhi_epi8(sp, zero);
        __m256i dLo = _mm256_unpacklo_epi8(dp, zero), dHi = _mm256_unpackhi_epi8(dp, zero);
        // The largest product, 255 * 255 = 65025, still fits an unsigned 16-bit lane, and the two
        // shifted halves add up to at most 254, so the pack below does not clamp anything.
        __m256i lo = _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(sLo, _mm256_or_si256(aLo, alphaLane)), 8),
                                      _mm256_srli_epi16(_mm256_mullo_epi16(dLo, _mm256_xor_si256(aLo, invert)), 8));
        __m256i hi = _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(sHi, _mm256_or_si256(aHi, alphaLane)), 8),
                                      _mm256_srli_epi16(_mm256_mullo_epi16(dHi, _mm256_xor_si256(aHi, invert)), 8));
        __m256i mixed = _mm256_packus_epi16(lo, hi);
        // In a mixed group the opaque and clear pixels take the source or the target untouched,
        // which matches MixPixel's early returns.
        __m256i out = _mm256_blendv_epi8(mixed, sp, opaque);
        out = _mm256_blendv_epi8(out, dp, clear);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x), out);
    }
    // The count of pixels done, a multiple of eight; the caller carries on from there.
    return x;
}

// MixColor for eight pixels at a time. The source is one colour repeated, so a single unpacked
// half serves both the low and the high pixels. Returns how many pixels were done.
__attribute__((target("avx2"))) int BlendColorRow8(std::uint32_t* d, std::uint32_t s, std::uint32_t a, int width) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i source = _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(s)), zero);
    const __m256i alpha = _mm256_set1_epi16(static_cast<short>(a));
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        __m256i dp = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + x));
        __m256i dLo = _mm256_unpacklo_epi8(dp, zero), dHi = _mm256_unpackhi_epi8(dp, zero);
        // The add works on bytes so that the carry is dropped: 251 + 20 has to become 15. A 16-bit
        // add would leave 271, which the pack would clamp to 255.
        __m256i lo = _mm256_add_epi8(_mm256_srli_epi16(_mm256_mullo_epi16(_mm256_sub_epi16(source, dLo), alpha), 8), dLo);
        __m256i hi = _mm256_add_epi8(_mm256_srli_epi16(_mm256_mullo_epi16(_mm256_sub_epi16(source, dHi), alpha), 8), dHi);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x), _mm256_or_si256(_mm256_packus_epi16(lo, hi), opaque));
    }
    return x;
}
#endif
} // namespace

PixelBlend::Width PixelBlend::Widest() {
#if defined(DUSTLANTERN_AVX2)
    // The eight-wide functions are compiled for AVX2 whatever the build's own target is, so the
    // processor has to be asked before one is called. The answer is kept after the first call.
    static const Width widest = __builtin_cpu_supports("avx2") ? Width::Eight : Width::Four;
    return widest;
#else
    return Width::Four;
#endif
}

void PixelBlend::Fill(const Target& target, const PixelRect& rect, std::uint32_t pixel) {
    for (int y = 0; y < rect.h; ++y) std::fill_n(RowOf(target, rect, y), rect.w, pixel);
}

void PixelBlend::Copy(const Target& target, const PixelRect& rect, Source source) {
    for (int y = 0; y < rect.h; ++y)
        std::memcpy(RowOf(target, rect, y), source.pixels + static_cast<std::ptrdiff_t>(y) * source.stride,
                    static_cast<std::size_t>(rect.w) * 4);
}

// For a row of 15 pixels the eight-wide pass does 8, the four-wide pass 4 and the last loop 3;
// without AVX2 the four-wide pass does 12 and the last loop 3. Source and target rows must not
// overlap.
void PixelBlend::BlendPicture(const Target& target, const PixelRect& rect, Source source, Width width) {
    (void)width;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi32(255);
    const __m128i alphaLane = _mm_set_epi16(0xFF, 0, 0, 0, 0xFF, 0, 0, 0);
    const __m128i invert = _mm_set1_epi16(0xFF);
#endif
    for (int y = 0; y < rect.h; ++y) {
        std::uint32_t* d = RowOf(target, rect, y);
        const std::uint32_t* s = source.pixels + static_cast<std::ptrdiff_t>(y) * source.stride;
        int x = 0;
#if defined(DUSTLANTERN_AVX2)
        if (width == Width::Eight) x = BlendPictureRow8(d, s, rect.w);
#endif
#if defined(__SSE2__)
        for (; x + 4 <= rect.w; x += 4) {
            __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
            __m128i a = _mm_srli_epi32(sp, 24);
            __m128i opaque = _mm_cmpeq_epi32(a, full);
            int opaqueBits = _mm_movemask_epi8(opaque);
            if (opaqueBits == 0xFFFF) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), sp);
                continue;
            }
            __m128i clear = _mm_cmpeq_epi32(a, zero);
            if (_mm_movemask_epi8(clear) == 0xFFFF) continue;
            __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
            // Each pixel's alpha in all four of its 16-bit lanes.
            __m128i aw = _mm_or_si128(a, _mm_slli_epi32(a, 16));
            __m128i aLo = _mm_unpacklo_epi32(aw, aw), aHi = _mm_unpackhi_epi32(aw, aw);
            __m128i sLo = _mm_unpacklo_epi8(sp, zero), sHi = _mm_unpackhi_epi8(sp, zero);
            __m128i dLo = _mm_unpacklo_epi8(dp, zero), dHi = _mm_unpackhi_epi8(dp, zero);
            __m128i lo = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(sLo, _mm_or_si128(aLo, alphaLane)), 8),
                                       _mm_srli_epi16(_mm_mullo_epi16(dLo, _mm_xor_si128(aLo, invert)), 8));
            __m128i hi = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(sHi, _mm_or_si128(aHi, alphaLane)), 8),
                                       _mm_srli_epi16(_mm_mullo_epi16(dHi, _mm_xor_si128(aHi, invert)), 8));
            __m128i mixed = _mm_packus_epi16(lo, hi);
            // SSE2 has no blend instruction, so the choice is made with masks: mixed where neither
            // mask is set, source where opaque, target where clear.
            __m128i keep = _mm_or_si128(opaque, clear);
            __m128i out =
                _mm_or_si128(_mm_andnot_si128(keep, mixed), _mm_or_si128(_mm_and_si128(opaque, sp), _mm_and_si128(clear, dp)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), out);
        }
#endif
        for (; x < rect.w; ++x) d[x] = MixPixel(s[x], d[x]);
    }
}

void PixelBlend::BlendColor(const Target& target, const PixelRect& rect, SDL_Color color, Width width) {
    (void)width;
    // The colour is packed with full alpha because its opacity is carried separately in `a`; the
    // same value can then go straight to Fill.
    const std::uint32_t s =
        0xFF000000u | (static_cast<std::uint32_t>(color.r) << 16) | (static_cast<std::uint32_t>(color.g) << 8) | color.b;
    const std::uint32_t a = color.a;
    // At full opacity SDL copies the picture.
    if (a == 255) return Fill(target, rect, s);
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i source = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(s)), zero);
    const __m128i alpha = _mm_set1_epi16(static_cast<short>(a));
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
#endif
    for (int y = 0; y < rect.h; ++y) {
        std::uint32_t* d = RowOf(target, rect, y);
        int x = 0;
#if defined(DUSTLANTERN_AVX2)
        if (width == Width::Eight) x = BlendColorRow8(d, s, a, rect.w);
#endif
#if defined(__SSE2__)
        for (; x + 4 <= rect.w; x += 4) {
            __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
            __m128i dLo = _mm_unpacklo_epi8(dp, zero), dHi = _mm_unpackhi_epi8(dp, zero);
            __m128i lo = _mm_add_epi8(_mm_srli_epi16(_mm_mullo_epi16(_mm_sub_epi16(source, dLo), alpha), 8), dLo);
            __m128i hi = _mm_add_epi8(_mm_srli_epi16(_mm_mullo_epi16(_mm_sub_epi16(source, dHi), alpha), 8), dHi);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), _mm_or_si128(_mm_packus_epi16(lo, hi), opaque));
        }
#endif
        // The pixels after the last full group, or the whole row when no vector code is built in.
        for (; x < rect.w; ++x) d[x] = MixColor(s, d[x], a);
    }
}

} // namespace Engine
