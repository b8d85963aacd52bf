// A surface with a planar mirror image: the scene data's name for the engine's mirror part
// (Mirror.h), whose settings it takes from the scene. The window front end draws, every frame
// the surface is visible, the world behind the surface flipped about it into a texture of
// `textureSize` pixels (only the sprites whose draw order the mask selects); headless the
// component only keeps its settings. docs/mirror.md says what each setting means and how it
// is drawn.
#pragma once

#include "ClassInfo.h"
#include "Mirror.h"

namespace umbral {

class MirrorReflectionScript : public Mirror {
public:
    static ClassInfo describe();

    // The settings are the part's: disablePixelLights, textureSize, clipPlaneOffset,
    // reflectLayers, wallMirror.

    /// Whether the mask takes in a sprite of this draw order.
    [[nodiscard]] bool reflejaOrden(int order) const { return reflects(order); }
    /// The texture side actually used: a power of two from 16 to 2048.
    [[nodiscard]] int ladoTextura() const { return side(); }
};

}  // namespace umbral
