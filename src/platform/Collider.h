// A box or circle collider. A trigger reports contacts (enter, stay, exit) with any other
// collider; a solid one also stops physics bodies. Switch it off with `enabled = false`.
#pragma once

#include <string>
#include <string_view>

#include "ClassInfo.h"
#include "Component.h"
#include "Math.h"

namespace umbral {

class Collider : public Component {
public:
    static ClassInfo describe();

    std::string shape = "box";  // "box" or "circle"
    Vec2 size{1.0f, 1.0f};      // box width and height
    float radius = 0.5f;        // circle radius
    Vec2 offset;                // centre relative to the object's position
    bool trigger = false;

    void onCreate() override;
    void onRemove() override;

    [[nodiscard]] bool isCircle() const { return std::string_view(shape) == std::string_view("circle"); }
};

}  // namespace umbral
