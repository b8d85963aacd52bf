#include "encounters/MirrorReflectionScript.h"

#include <cstdint>

#include "Describe.h"

namespace umbral {

ClassInfo MirrorReflectionScript::describe() {
    return Describe<MirrorReflectionScript>("MirrorReflectionScript")
        .field("disablePixelLights", &MirrorReflectionScript::disablePixelLights)
        .field("textureSize", &MirrorReflectionScript::textureSize)
        .field("clipPlaneOffset", &MirrorReflectionScript::clipPlaneOffset)
        .field("reflectLayers", &MirrorReflectionScript::reflectLayers)
        .done();
}

bool MirrorReflectionScript::reflejaOrden(int order) const {
    const auto mask = static_cast<uint32_t>(reflectLayers);
    const int bit = (order >= 0 && order < 31) ? order : 31;
    return (mask >> bit) & 1u;
}

int MirrorReflectionScript::ladoTextura() const {
    // Scene data may hold any integer: round up to a power of two within what a phone's
    // texture memory takes comfortably.
    int lado = 16;
    while (lado < textureSize && lado < 2048) lado *= 2;
    return lado;
}

}  // namespace umbral
