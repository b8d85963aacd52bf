/*
 * Registers the component type by name, with no fields or methods.
 */
#include "world/CameraDerechaSmooth.h"

#include "Describe.h"

namespace umbral {

ClassInfo CameraDerechaSmooth::describe() { return Describe<CameraDerechaSmooth>("CameraDerechaSmooth").done(); }

}  // namespace umbral
