// A physics body: "dynamic" (moved by its velocity and gravity, stopped by solid colliders),
// "kinematic" (moved by its velocity only) or "static". Its solid colliders are those on its
// own object. A script may also set the object's position: the body follows.
#pragma once

#include <string>

#include "ClassInfo.h"
#include "Component.h"
#include "Math.h"

namespace umbral {

class PhysicsBody : public Component {
public:
    static ClassInfo describe();

    std::string type = "dynamic";
    Vec2 velocity;
    float gravityScale = 1.0f;

    void onCreate() override;
    void onRemove() override;
};

}  // namespace umbral
