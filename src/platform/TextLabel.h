// An interface text label (UTF-8) with its colour.
#pragma once

#include <string>

#include "ClassInfo.h"
#include "Component.h"
#include "Math.h"

namespace umbral {

class TextLabel : public Component {
public:
    static ClassInfo describe();

    std::string text;
    Color color;
    int fontSize = 20;
    std::string align = "center";  // "left", "center" or "right"
    Vec2 size{200.0f, 40.0f};      // canvas pixels
};

}  // namespace umbral
