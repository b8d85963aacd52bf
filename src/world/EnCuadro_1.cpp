/*
 * Describes the first spot, storing the inherited flag as "EnElCuadro".
 */
#include "world/EnCuadro_1.h"

#include "AnimationController.h"
#include "Collider.h"

namespace umbral {

ClassInfo EnCuadro_1::describe() { return describeSpot<EnCuadro_1>("EnCuadro_1", "EnElCuadro"); }

}  // namespace umbral
