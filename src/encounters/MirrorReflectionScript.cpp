#include "encounters/MirrorReflectionScript.h"

#include "Describe.h"

namespace umbral {

// The fields live in the part; they are registered here, under this class's name.
ClassInfo MirrorReflectionScript::describe() {
    return Describe<MirrorReflectionScript>("MirrorReflectionScript")
        .field<bool>("disablePixelLights", &MirrorReflectionScript::disablePixelLights)
        .field<int>("textureSize", &MirrorReflectionScript::textureSize)
        .field<float>("clipPlaneOffset", &MirrorReflectionScript::clipPlaneOffset)
        .field<int>("reflectLayers", &MirrorReflectionScript::reflectLayers)
        .field<bool>("wallMirror", &MirrorReflectionScript::wallMirror)
        .done();
}

}  // namespace umbral
