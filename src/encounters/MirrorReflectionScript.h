// A surface with a planar mirror image. The window front end draws, every frame the surface
// is visible, the world behind the surface flipped about it into a texture of `textureSize`
// pixels (only the sprites whose draw order the mask selects); headless the component only
// keeps its settings. docs/mirror.md says what each setting means and how it is drawn.
#pragma once

#include "ClassInfo.h"
#include "Component.h"

namespace umbral {

class MirrorReflectionScript : public Component {
public:
    static ClassInfo describe();

    bool disablePixelLights = true;  // draw the reflection without per-pixel lighting
    int textureSize = 256;           // side of the square reflection texture, in pixels
    float clipPlaneOffset = 0.07f;   // world units behind the surface that are left out
    int reflectLayers = -1;          // bit n: sprites of draw order n (bit 31: every other order)

    /// Whether the mask takes in a sprite of this draw order.
    [[nodiscard]] bool reflejaOrden(int order) const;
    /// The texture side actually used: a power of two from 16 to 2048.
    [[nodiscard]] int ladoTextura() const;
};

}  // namespace umbral
