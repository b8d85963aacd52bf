/*
 * Registers the sprite's fields under their text names, so code working from the class description
 * can reach them by name.
 */
#include "Sprite.h"

#include "Describe.h"

namespace umbral {

ClassInfo Sprite::describe() {
    return Describe<Sprite>("Sprite")
        .field("image", &Sprite::image)
        .field("size", &Sprite::size)
        .field("color", &Sprite::color)
        .field("flipX", &Sprite::flipX)
        .field("frame", &Sprite::frame)
        .field("order", &Sprite::order)
        .done();
}

}  // namespace umbral
