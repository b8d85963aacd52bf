// A depth layer: the sprites, lights and particles under this object move across the screen at
// a share of the world's movement, so far hills crawl while the street passes. Only the window
// draws it; the objects' positions, and so every replay, are untouched.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Math.h"

namespace umbral {

class Parallax : public Component {
public:
    static ClassInfo describe();

    // 1 moves with the world, 0 stays on the screen (the sky), between is farther away, above 1
    // passes in front of the street; per axis.
    Vec2 factor{1.0f, 1.0f};
    Vec2 origin{0.0f, 0.0f};  // the camera centre at which the layer shows where it is placed

    /// How far the layer is drawn from where it stands, for a view centred at `camera`.
    [[nodiscard]] Vec2 shift(Vec2 camera) const {
        return {(camera.x - origin.x) * (1.0f - factor.x), (camera.y - origin.y) * (1.0f - factor.y)};
    }
};

}  // namespace umbral
