/*
 * Describes the marker by name alone, with no fields or methods.
 */
#include "world/EscalerasPlayer.h"

#include "Describe.h"

namespace umbral {

ClassInfo EscalerasPlayer::describe() { return Describe<EscalerasPlayer>("EscalerasPlayer").done(); }

}  // namespace umbral
