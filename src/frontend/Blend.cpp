#include "frontend/Blend.h"

#include <cstring>

namespace umbral::blend {

namespace {
// x / 255 rounded down for every product of two bytes.
inline unsigned div255(unsigned x) { return (x + 1 + (x >> 8)) >> 8; }

inline uint32_t overOne(uint32_t d, uint32_t s) {
    const uint32_t a = s >> 24;
    if (a == 0) return d;
    if (a == 255) return s;
    uint32_t out = 0;
    for (int sh = 0; sh < 32; sh += 8) {
        const uint32_t x = (s >> sh) & 0xff, y = (d >> sh) & 0xff;
        out |= (((x * (sh == 24 ? 255 : a)) >> 8) + ((y * (255 - a)) >> 8)) << sh;
    }
    return out;
}
}  // namespace

void over(uint32_t* dst, const uint32_t* src, size_t n) {
    size_t i = 0;
#if defined(__GNUC__) || defined(__clang__)
    typedef uint32_t Pixels __attribute__((vector_size(16)));
    typedef uint8_t Bytes __attribute__((vector_size(16)));
    typedef uint16_t Words __attribute__((vector_size(32)));
    for (; i + 4 <= n; i += 4) {
        Pixels s, d;
        std::memcpy(&s, src + i, 16);
        const Pixels a = s >> 24;
        // Most of a layer's mixed cells is air or solid: four of a kind skip the arithmetic.
        const uint32_t all = a[0] & a[1] & a[2] & a[3], any = a[0] | a[1] | a[2] | a[3];
        if (any == 0) continue;
        if (all == 255) {
            std::memcpy(dst + i, &s, 16);
            continue;
        }
        std::memcpy(&d, dst + i, 16);
        const Pixels half = a | (a << 8);
        const Pixels spread = half | (half << 16);  // each pixel's alpha in its four bytes
        const Words sw = __builtin_convertvector(reinterpret_cast<const Bytes&>(s), Words);
        const Words dw = __builtin_convertvector(reinterpret_cast<const Bytes&>(d), Words);
        const Pixels times = spread | 0xff000000u;  // the source's alpha counts as 255
        const Words aw = __builtin_convertvector(reinterpret_cast<const Bytes&>(spread), Words);
        const Words tw = __builtin_convertvector(reinterpret_cast<const Bytes&>(times), Words);
        const Words mixed = ((sw * tw) >> 8) + ((dw * (255 - aw)) >> 8);
        const Bytes packed = __builtin_convertvector(mixed, Bytes);
        Pixels out;
        std::memcpy(&out, &packed, 16);
        const Pixels opaque = (a == 255), clear = (a == 0);  // all ones where true
        out = (out & ~(opaque | clear)) | (s & opaque) | (d & clear);
        std::memcpy(dst + i, &out, 16);
    }
#endif
    for (; i < n; ++i) dst[i] = overOne(dst[i], src[i]);
}

void fill(uint32_t* dst, uint8_t r, uint8_t g, uint8_t b, uint8_t a, size_t n) {
    if (a == 255) {
        const uint32_t c = 0xff000000u | (uint32_t{r} << 16) | (uint32_t{g} << 8) | b;
        for (size_t i = 0; i < n; ++i) dst[i] = c;
        return;
    }
    const unsigned keep = 255u - a;
    // The colour times its opacity, alpha itself: added to what is kept of each byte.
    const uint32_t add = (uint32_t{a} << 24) | (div255(r * a) << 16) | (div255(g * a) << 8) | div255(b * a);
    size_t i = 0;
#if defined(__GNUC__) || defined(__clang__)
    typedef uint32_t Pixels __attribute__((vector_size(16)));
    typedef uint8_t Bytes __attribute__((vector_size(16)));
    typedef uint16_t Words __attribute__((vector_size(32)));
    const Pixels addP = {add, add, add, add};
    const Words addW = __builtin_convertvector(reinterpret_cast<const Bytes&>(addP), Words);
    for (; i + 4 <= n; i += 4) {
        Bytes d;
        std::memcpy(&d, dst + i, 16);
        const Words x = __builtin_convertvector(d, Words) * static_cast<uint16_t>(keep);
        const Bytes out = __builtin_convertvector(((x + 1 + (x >> 8)) >> 8) + addW, Bytes);
        std::memcpy(dst + i, &out, 16);
    }
#endif
    for (; i < n; ++i) {
        uint32_t out = 0;
        for (int sh = 0; sh < 32; sh += 8) out |= (div255(((dst[i] >> sh) & 0xff) * keep) + ((add >> sh) & 0xff)) << sh;
        dst[i] = out;
    }
}

}  // namespace umbral::blend
