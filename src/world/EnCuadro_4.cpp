/*
 * Describes the fourth spot, storing the inherited flag as "EnElCuadro4".
 */
#include "world/EnCuadro_4.h"

#include "AnimationController.h"
#include "Collider.h"

namespace umbral {

ClassInfo EnCuadro_4::describe() { return describeSpot<EnCuadro_4>("EnCuadro_4", "EnElCuadro4"); }

}  // namespace umbral
