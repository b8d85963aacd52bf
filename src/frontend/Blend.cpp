/*
 * Blends rows of packed pixels, either a source image or one flat colour, onto a destination. The
 * two public functions walk a rectangle row by row and leave each row to an inlined helper. A
 * helper takes eight pixels at a time where vector extensions exist and finishes the remainder
 * singly. Both paths must give the same bytes, so a change to the arithmetic in one has to be made
 * in the other.
 */
#include "frontend/Blend.h"

#include <cstring>

namespace umbral::blend {

namespace {

// The two early returns matter for the result, not only for speed: the shift divides by 256, so an
// opaque 255 would come out as 255 * 255 >> 8 = 254, and a clear pixel would darken what lies
// under it.
inline uint32_t overOne(uint32_t d, uint32_t s) {
    const uint32_t a = s >> 24;
    if (a == 0) return d;
    if (a == 255) return s;
    uint32_t out = 0;
    for (int sh = 0; sh < 32; sh += 8) {
        const uint32_t x = (s >> sh) & 0xff, y = (d >> sh) & 0xff;
        // At alpha 128, 200 over 100 gives 100 + 49 = 149. The two terms never add up to more than
        // 255, so no channel carries into the next.
        out |= (((x * (sh == 24 ? 255 : a)) >> 8) + ((y * (255 - a)) >> 8)) << sh;
    }
    return out;
}

// Inlined into each build of the rectangles' walks below.
[[gnu::always_inline]] inline void overRow(uint32_t* dst, const uint32_t* src, size_t n) {
    size_t i = 0;
#if defined(__GNUC__) || defined(__clang__)
    constexpr size_t kLanes = 8;
    typedef uint32_t Pixels __attribute__((vector_size(4 * kLanes)));
    typedef uint8_t Bytes __attribute__((vector_size(4 * kLanes)));
    typedef uint16_t Words __attribute__((vector_size(8 * kLanes)));
    // Full groups only: of 19 pixels, 16 go through here and 3 through the loop at the end.
    for (; i + kLanes <= n; i += kLanes) {
        Pixels s, d;
        // Copied through memcpy because a row need not start on a vector boundary.
        std::memcpy(&s, src + i, sizeof s);
        const Pixels a = s >> 24;
        // Most of a layer's mixed cells is air or solid: a group all of a kind skips the
        // arithmetic.
        uint32_t all = 255, any = 0;
        // all stays 255 only if each alpha is 255, and any stays 0 only if each is 0.
        for (size_t k = 0; k < kLanes; ++k) {
            all &= a[k];
            any |= a[k];
        }
        if (any == 0) continue;
        if (all == 255) {
            std::memcpy(dst + i, &s, sizeof s);
            continue;
        }
        std::memcpy(&d, dst + i, sizeof d);
        // Alpha 0x80 becomes 0x8080, then 0x80808080.
        const Pixels half = a | (a << 8);
        const Pixels spread = half | (half << 16);  // each pixel's alpha in its four bytes
        const Pixels times = spread | 0xff000000u;  // the source's alpha counts as 255
        const Words sw = __builtin_convertvector(reinterpret_cast<const Bytes&>(s), Words);
        const Words dw = __builtin_convertvector(reinterpret_cast<const Bytes&>(d), Words);
        const Words aw = __builtin_convertvector(reinterpret_cast<const Bytes&>(spread), Words);
        const Words tw = __builtin_convertvector(reinterpret_cast<const Bytes&>(times), Words);
        // The lanes are 16 bits wide, and the largest product, 255 * 255 = 65025, still fits.
        const Words mixed = ((sw * tw) >> 8) + ((dw * (255 - aw)) >> 8);
        const Bytes packed = __builtin_convertvector(mixed, Bytes);
        Pixels out;
        std::memcpy(&out, &packed, sizeof out);
        // A mixed group may hold opaque and clear pixels, which need the same exact treatment as
        // in overOne: the masks put the source or the destination back in their place.
        const Pixels opaque = (a == 255), clear = (a == 0);  // all ones where true
        out = (out & ~(opaque | clear)) | (s & opaque) | (d & clear);
        std::memcpy(dst + i, &out, sizeof out);
    }
#endif
    for (; i < n; ++i) dst[i] = overOne(dst[i], src[i]);
}

[[gnu::always_inline]] inline void fillRow(uint32_t* dst, uint8_t r, uint8_t g, uint8_t b, uint8_t a, size_t n) {
    // The general path would give the same colour here, since nothing of the destination is kept;
    // this one skips reading it.
    if (a == 255) {
        const uint32_t c = 0xff000000u | (uint32_t{r} << 16) | (uint32_t{g} << 8) | b;
        size_t i = 0;
#if defined(__GNUC__) || defined(__clang__)
        // Eight at a time by hand: the compiler leaves a loop of unknown length one by one.
        typedef uint32_t Pixels __attribute__((vector_size(32)));
        const Pixels all = Pixels{} + c;
        for (; i + 8 <= n; i += 8) std::memcpy(dst + i, &all, sizeof all);
#endif
        for (; i < n; ++i) dst[i] = c;
        return;
    }
    // At opacity 128, colour 200 over 100 keeps 100 * 127 / 255 = 49 and adds 200 * 128 / 255 =
    // 100, giving 149. At opacity 0 all is kept and nothing added, so the pixel stays as it was.
    const unsigned keep = 255u - a;
    // The colour times its opacity, alpha itself: added to what is kept of each byte.
    const uint32_t add = (uint32_t{a} << 24) | (div255(unsigned{r} * a) << 16) | (div255(unsigned{g} * a) << 8) |
                         div255(unsigned{b} * a);
    size_t i = 0;
#if defined(__GNUC__) || defined(__clang__)
    typedef uint32_t Pixels __attribute__((vector_size(32)));
    typedef uint8_t Bytes __attribute__((vector_size(32)));
    typedef uint16_t Words __attribute__((vector_size(64)));
    const Pixels addP = Pixels{} + add;
    const Words addW = __builtin_convertvector(reinterpret_cast<const Bytes&>(addP), Words);
    for (; i + 8 <= n; i += 8) {
        Bytes d;
        std::memcpy(&d, dst + i, 32);
        const Words x = __builtin_convertvector(d, Words) * static_cast<uint16_t>(keep);
        // div255 written out per lane; its largest sum, 65025 + 1 + 254 = 65280, still fits in 16
        // bits.
        const Bytes out = __builtin_convertvector(((x + 1 + (x >> 8)) >> 8) + addW, Bytes);
        std::memcpy(dst + i, &out, 32);
    }
#endif
    for (; i < n; ++i) {
        uint32_t out = 0;
        for (int sh = 0; sh < 32; sh += 8) out |= (div255(((dst[i] >> sh) & 0xff) * keep) + ((add >> sh) & 0xff)) << sh;
        dst[i] = out;
    }
}

}  // namespace

UMBRAL_WIDE_RUN void over(uint32_t* dst, size_t dstStride, const uint32_t* src, size_t srcStride, size_t w, size_t h) {
    // Only w pixels of each row are written, so a stride wider than w leaves the rest of the row
    // alone.
    for (size_t y = 0; y < h; ++y) overRow(dst + y * dstStride, src + y * srcStride, w);
}

UMBRAL_WIDE_RUN void fill(uint32_t* dst, size_t stride, size_t w, size_t h, uint8_t r, uint8_t g, uint8_t b,
                          uint8_t a) {
    for (size_t y = 0; y < h; ++y) fillRow(dst + y * stride, r, g, b, a, w);
}

}  // namespace umbral::blend
