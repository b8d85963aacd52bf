// A camera: the live one with the highest depth shows the world; `size` is half the height
// of the view in world units.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Math.h"

namespace umbral {

class Camera : public Component {
public:
    static ClassInfo describe();

    float size = 2.5f;
    int depth = 0;
    Color background{0.0f, 0.0f, 0.0f, 1.0f};
};

}  // namespace umbral
