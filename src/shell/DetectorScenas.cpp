/*
 * Describes the component's single field, playerMove, so scene data can fill it.
 */
#include "shell/DetectorScenas.h"

#include "Describe.h"

namespace umbral {

ClassInfo DetectorScenas::describe() {
    return Describe<DetectorScenas>("DetectorScenas").field("playerMove", &DetectorScenas::playerMove).done();
}

}  // namespace umbral
