// A light source in the dark: a lamp, a window, a torch. Seen only where a Darkness covers the
// scene; the window draws it, the game state never sees it.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Math.h"

namespace umbral {

class Light : public Component {
public:
    static ClassInfo describe();

    float radius = 2.0f;                   // world units to where the light has faded out
    Color color{1.0f, 0.85f, 0.6f, 1.0f};  // warm lamp light
    float intensity = 1.0f;                // 0 is off; above 1 washes the dark out further
    float flicker = 0.0f;                  // 0 steady, 1 flickers down to nothing
    float flickerSpeed = 8.0f;             // changes a second
    Vec2 offset{0.0f, 0.0f};               // from the object's position

    /// The intensity at game time `t`: a steady light, or a flicker that is the same in every run.
    [[nodiscard]] float intensityAt(double t, unsigned seed) const;
};

}  // namespace umbral
