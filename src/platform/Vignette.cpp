/*
 * Registers the effect's strength and colour as fields reachable by name.
 */
#include "Vignette.h"

#include "Describe.h"

namespace umbral {

ClassInfo Vignette::describe() {
    return Describe<Vignette>("Vignette")
        .field("strength", &Vignette::strength)
        .field("color", &Vignette::color)
        .done();
}

}  // namespace umbral
