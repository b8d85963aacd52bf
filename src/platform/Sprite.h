// A sprite: a picture (or a coloured rectangle) drawn at its object's position.
#pragma once

#include <string>

#include "ClassInfo.h"
#include "Component.h"
#include "Math.h"

namespace umbral {

class Sprite : public Component {
public:
    static ClassInfo describe();

    std::string image;       // picture file under the data folder; empty draws a rectangle
    Vec2 size{1.0f, 1.0f};   // world units
    Color color;
    bool flipX = false;      // mirrored horizontally (facing left)
    int frame = 0;           // frame of a strip picture
    int order = 0;           // higher draws in front
};

}  // namespace umbral
