// What the renderer and its two light passes share: the sizes of the light map and the haze,
// the soft shapes the lights, the vignette and the weather are drawn with, and the bytes of a
// pixel.
//
//   kGlowSide, kLightDivisor, kHazeDivisor, kHazeFrom   sizes
//   glowShape, vignetteShape                            opacity at u, v from -1 to 1
//   shapeTexture (GpuPass.cpp), shapeOpacities (SoftwarePass.cpp)
//   byte, word, kChannel                                a float's byte; a pixel's word and bytes
#pragma once

#include <SDL_endian.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace umbral::lighting {

constexpr int kGlowSide = 128;
// The light map is drawn at half the size of what it lights, then stretched smoothly.
constexpr int kLightDivisor = 2;
constexpr int kHazeDivisor = 4;
// Weather whose soft spots cover more than this many canvas pixels goes through the haze.
constexpr float kHazeFrom = 120000.0f;

inline uint8_t byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// A soft white disc: lights, fog, embers.
inline float glowShape(float u, float v) {
    const float r2 = u * u + v * v;  // 0 in the middle, 1 on the rim
    if (r2 >= 1.0f) return 0.0f;
    const float k = 1.0f - r2;
    return k * k;
}

// Clear in the middle, opaque at the edges.
inline float vignetteShape(float u, float v) {
    const float r = std::sqrt((u * u + v * v) / 2.0f);  // 1 in the corners
    const float k = std::clamp((r - 0.45f) / 0.55f, 0.0f, 1.0f);
    return k * k * (3 - 2 * k);
}

using Shape = float (*)(float, float);

/// A white texture whose opacity is the shape across it; smooth when stretched if `smooth`.
SDL_Texture* shapeTexture(SDL_Renderer* renderer, int w, int h, bool smooth, Shape shape);
/// The shape's opacity in bytes, row by row.
std::vector<uint8_t> shapeOpacities(int w, int h, Shape shape);

// A pixel of the canvas's layout (ARGB in a word) from its channels.
constexpr uint32_t word(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return (uint32_t{a} << 24) | (uint32_t{r} << 16) | (uint32_t{g} << 8) | b;
}
// Where red, green, blue and alpha lie among a word's bytes in memory.
constexpr size_t kChannel[4] = {SDL_BYTEORDER == SDL_LIL_ENDIAN ? 2u : 1u, SDL_BYTEORDER == SDL_LIL_ENDIAN ? 1u : 2u,
                                SDL_BYTEORDER == SDL_LIL_ENDIAN ? 0u : 3u, SDL_BYTEORDER == SDL_LIL_ENDIAN ? 3u : 0u};

}  // namespace umbral::lighting
