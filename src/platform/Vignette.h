// The edges of the world's view shade off into a colour. Window only.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Math.h"

namespace umbral {

class Vignette : public Component {
public:
    static ClassInfo describe();

    float strength = 0.6f;  // opacity of the colour in the corners, 0 to 1
    Color color{0.0f, 0.0f, 0.02f, 1.0f};
};

}  // namespace umbral
