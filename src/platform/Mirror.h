// A polished surface that shows the world standing on it, upside down, or a mirror on a wall
// that shows what stands in front of it, left for right (docs/mirror.md): the
// engine's part of a mirror, which a script configures through its fields and the window
// front end reads to draw the picture. Headless nothing is drawn: the part keeps its settings
// and answers what the reflection takes in (which draw orders, which world rectangle, the
// texture's side), so that the headless game and its tests see what the window will draw.
//
//   Mirror            the part: settings, reflects(), side(), source()
//   Mirror::Source    the world rectangle above the surface line that the reflection shows
#pragma once

#include "Component.h"
#include "Math.h"

namespace umbral {

/// Not a class of its own in the scene data: a script derives from it and registers the
/// fields under its own name, so a mirror is whatever scripts say it is.
class Mirror : public Component {
public:
    bool disablePixelLights = true;  // draw the reflection without per-pixel lighting
    int textureSize = 256;           // side of the square reflection texture, in pixels
    float clipPlaneOffset = 0.07f;   // world units above the surface line that are left out
    int reflectLayers = -1;          // bit n: sprites of draw order n (bit 31: every other order)
    bool wallMirror = false;         // hung on a wall: its own rectangle of the world, turned left for right

    /// Whether the mask takes in a sprite of this draw order.
    [[nodiscard]] bool reflects(int order) const;
    /// The texture side actually used: a power of two from 16 to 2048.
    [[nodiscard]] int side() const;

    /// What a surface rectangle (centre, width and height in world units) reflects: from its
    /// left edge to its right, from the surface line (its top edge) plus the clip offset up
    /// one height; for a wall mirror, the rectangle itself (the clip offset has no part). Empty
    /// (`valid` false) for a surface without area.
    struct Source {
        float x0 = 0, width = 0;    // left edge and width
        float bottom = 0, top = 0;  // top is bottom plus height
        float height = 0;
        bool valid = false;
    };
    [[nodiscard]] Source source(Vec3 centre, Vec2 size) const;
};

}  // namespace umbral
