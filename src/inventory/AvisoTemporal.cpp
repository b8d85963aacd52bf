/*
 * Sums frame time into mostrado_ and deactivates its own object once that reaches tiempo; a zero
 * or negative tiempo hides it on the first frame.
 */
#include "inventory/AvisoTemporal.h"

#include "Describe.h"
#include "Engine.h"

namespace umbral {

ClassInfo AvisoTemporal::describe() {
    return Describe<AvisoTemporal>("AvisoTemporal").field("tiempo", &AvisoTemporal::tiempo).done();
}

void AvisoTemporal::onActiveChanged(bool active) {
    if (active) mostrado_ = 0.0f;
}

void AvisoTemporal::onFrame() {
    mostrado_ += engine().time().frameDelta();
    if (mostrado_ >= tiempo) objectRef().setActive(false);
}

}  // namespace umbral
