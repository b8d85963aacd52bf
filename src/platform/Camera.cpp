/*
 * Binds the three camera settings to scene-data names, through which they are read, written and
 * cloned.
 */
#include "Camera.h"

#include "Describe.h"

namespace umbral {

ClassInfo Camera::describe() {
    return Describe<Camera>("Camera")
        .field("size", &Camera::size)
        .field("depth", &Camera::depth)
        .field("background", &Camera::background)
        .done();
}

}  // namespace umbral
