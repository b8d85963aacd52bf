// An interface image: a picture or a plain rectangle with a colour and opacity.
#pragma once

#include <string>

#include "ClassInfo.h"
#include "Component.h"
#include "Math.h"

namespace umbral {

class Image : public Component {
public:
    static ClassInfo describe();

    std::string image;           // picture file under the data folder; empty draws a rectangle
    Color color;                 // a is the opacity
    Vec2 size{100.0f, 100.0f};   // canvas pixels
};

}  // namespace umbral
