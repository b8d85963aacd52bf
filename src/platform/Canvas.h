// Marks the root of an interface: objects below it are placed in canvas pixels (800 by 400,
// origin at the top left, y down; an element's position is its centre) and drawn over the
// world, canvases with a higher order in front.
#pragma once

#include "ClassInfo.h"
#include "Component.h"

namespace umbral {

class Canvas : public Component {
public:
    static ClassInfo describe();

    int order = 0;
};

}  // namespace umbral
