// Night over the world: everything the world camera shows is multiplied by `ambient`, except
// where a Light shines. The interface canvases stay as they are. Window only.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Math.h"

namespace umbral {

class Darkness : public Component {
public:
    static ClassInfo describe();

    Color ambient{0.18f, 0.18f, 0.3f, 1.0f};  // the light where no lamp reaches (white: none)
};

}  // namespace umbral
