/*
 * Describes Signal_TP to the engine, with On_TP as its one named field.
 */
#include "encounters/Signal_TP.h"

#include "Describe.h"

namespace umbral {

ClassInfo Signal_TP::describe() { return Describe<Signal_TP>("Signal_TP").field("On_TP", &Signal_TP::On_TP).done(); }

}  // namespace umbral
