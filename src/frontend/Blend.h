// Runs of canvas pixels (ARGB8888 words) drawn without a graphics processor, giving the same
// bytes as SDL's software renderer gives for the same draw on x86-64 (elsewhere within one
// step of a channel), several pixels at a time: the world's layers and sprites are most of
// what a frame blends, and SDL's blend takes them a pixel at a time.
#pragma once

#include <cstddef>
#include <cstdint>

// Walks over many pixels are most of a frame without a graphics processor: on x86-64 they are
// also built for AVX2 and the better one is taken at start.
#if defined(__x86_64__) && defined(__GLIBC__) && (defined(__GNUC__) || defined(__clang__))
#define UMBRAL_WIDE_RUN __attribute__((target_clones("avx2", "default")))
#else
#define UMBRAL_WIDE_RUN
#endif

namespace umbral::blend {

/// x / 255 rounded down for every product of two bytes (plus at most 255 more); the vector
/// walks write the same sum lane by lane.
inline unsigned div255(unsigned x) { return (x + 1 + (x >> 8)) >> 8; }

/// Each pixel of `src` over `dst` by its own alpha: a clear pixel leaves `dst`, an opaque one
/// replaces it, and in between every colour byte becomes (s * a >> 8) + (d * (255 - a) >> 8),
/// and alpha (a * 255 >> 8) + (d * (255 - a) >> 8).
/// Rectangles of w by h pixels, rows `dstStride` and `srcStride` pixels apart.
void over(uint32_t* dst, size_t dstStride, const uint32_t* src, size_t srcStride, size_t w, size_t h);

/// A box of colour r, g, b at opacity a over `dst`: every channel becomes
/// d * (255 - a) / 255 + c * a / 255, and alpha d * (255 - a) / 255 + a.
void fill(uint32_t* dst, size_t stride, size_t w, size_t h, uint8_t r, uint8_t g, uint8_t b, uint8_t a);

}  // namespace umbral::blend
