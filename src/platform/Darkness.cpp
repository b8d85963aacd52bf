/*
 * Makes the ambient colour a scene-data field under the name "ambient".
 */
#include "Darkness.h"

#include "Describe.h"

namespace umbral {

ClassInfo Darkness::describe() { return Describe<Darkness>("Darkness").field("ambient", &Darkness::ambient).done(); }

}  // namespace umbral
