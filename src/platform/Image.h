// An interface image: a picture or a plain rectangle with a colour and opacity. A picture that
// is a strip of frames shows the one `frame` picks, each frame with the image's proportions.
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
    int frame = 0;               // frame of a strip picture
};

}  // namespace umbral
