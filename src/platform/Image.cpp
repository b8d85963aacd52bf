/*
 * Registers the image's fields by name; instantiate() copies registered fields only, so clones
 * depend on this list.
 */
#include "Image.h"

#include "Describe.h"

namespace umbral {

ClassInfo Image::describe() {
    return Describe<Image>("Image")
        .field("image", &Image::image)
        .field("color", &Image::color)
        .field("size", &Image::size)
        .field("frame", &Image::frame)
        .done();
}

}  // namespace umbral
