/*
 * Lists a light's fields by name and works out its flickering brightness from time and seed alone,
 * keeping no state.
 */
#include "Light.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Describe.h"

namespace umbral {

ClassInfo Light::describe() {
    return Describe<Light>("Light")
        .field("radius", &Light::radius)
        .field("color", &Light::color)
        .field("intensity", &Light::intensity)
        .field("flicker", &Light::flicker)
        .field("flickerSpeed", &Light::flickerSpeed)
        .field("offset", &Light::offset)
        .done();
}

float Light::intensityAt(double t, unsigned seed) const {
    const float base = std::max(0.0f, intensity);
    const float amount = std::clamp(flicker, 0.0f, 1.0f);
    if (amount <= 0.0f) return base;
    // Smoothed noise: random levels at whole ticks, eased between them.
    const double ticks = t * std::max(0.1f, flickerSpeed);
    // Going through int64_t lets the tick wrap modulo 2^32; a negative double cast straight to
    // uint32_t would be undefined.
    const auto i = static_cast<uint32_t>(static_cast<int64_t>(std::floor(ticks)));
    const float u = static_cast<float>(ticks - std::floor(ticks));
    const float s = u * u * (3 - 2 * u);
    const float a = hash01(i * 2654435761U ^ seed), b = hash01((i + 1) * 2654435761U ^ seed);
    // Noise only dims: base 2, amount 0.5, a 0.2, b 0.6, s 0.5 give 2 * (1 - 0.5 * 0.4) = 1.6.
    return base * (1.0f - amount * (a + (b - a) * s));
}

}  // namespace umbral
