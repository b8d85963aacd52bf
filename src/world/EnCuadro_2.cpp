/*
 * Describes the second spot, storing the inherited flag as "EnElCuadro2".
 */
#include "world/EnCuadro_2.h"

#include "AnimationController.h"
#include "Collider.h"

namespace umbral {

ClassInfo EnCuadro_2::describe() { return describeSpot<EnCuadro_2>("EnCuadro_2", "EnElCuadro2"); }

}  // namespace umbral
