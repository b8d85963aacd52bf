#include "Mirror.h"

#include <cstdint>

namespace umbral {

bool Mirror::reflects(int order) const {
    const auto mask = static_cast<uint32_t>(reflectLayers);
    const int bit = (order >= 0 && order < 31) ? order : 31;
    return (mask >> bit) & 1u;
}

int Mirror::side() const {
    // Scene data may hold any integer: round up to a power of two within what a phone's
    // texture memory takes comfortably.
    int s = 16;
    while (s < textureSize && s < 2048) s *= 2;
    return s;
}

Mirror::Source Mirror::source(Vec3 centre, Vec2 size) const {
    Source s;
    s.x0 = centre.x - size.x / 2;
    s.width = size.x;
    // A wall mirror shows what stands in front of it; a floor, what stands on it.
    s.bottom = wallMirror ? centre.y - size.y / 2 : centre.y + size.y / 2 + clipPlaneOffset;
    s.height = size.y;
    s.top = s.bottom + s.height;
    s.valid = size.x > 0 && size.y > 0;
    return s;
}

}  // namespace umbral
