/*
 * Describes the third spot, storing the inherited flag as "EnElCuadro3".
 */
#include "world/EnCuadro_3.h"

#include "AnimationController.h"
#include "Collider.h"

namespace umbral {

ClassInfo EnCuadro_3::describe() { return describeSpot<EnCuadro_3>("EnCuadro_3", "EnElCuadro3"); }

}  // namespace umbral
