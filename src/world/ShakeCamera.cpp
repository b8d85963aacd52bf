/*
 * Registers the ShakeCamera type by name, without fields or methods.
 */
#include "world/ShakeCamera.h"

#include "Describe.h"

namespace umbral {

ClassInfo ShakeCamera::describe() { return Describe<ShakeCamera>("ShakeCamera").done(); }

}  // namespace umbral
