/*
 * Keeps three latches, set one by one through registered methods, and polls them every frame to
 * swap one conversation object for another.
 */
#include "dialogue/CosasFaltantes.h"

#include "Describe.h"
#include "Engine.h"

namespace umbral {

ClassInfo CosasFaltantes::describe() {
    return Describe<CosasFaltantes>("CosasFaltantes")
        .field("dialogoNo", &CosasFaltantes::dialogoNo)
        .field("dialogoObjetivo", &CosasFaltantes::dialogoObjetivo)
        .field("_x1", &CosasFaltantes::_x1)
        .field("_x2", &CosasFaltantes::_x2)
        .field("_x3", &CosasFaltantes::_x3)
        .method("Objeto1", &CosasFaltantes::Objeto1)
        .method("Objeto2", &CosasFaltantes::Objeto2)
        .method("Objeto3", &CosasFaltantes::Objeto3)
        .done();
}

void CosasFaltantes::Objeto1() { _x1 = true; }
void CosasFaltantes::Objeto2() { _x2 = true; }
void CosasFaltantes::Objeto3() { _x3 = true; }

void CosasFaltantes::onFrame() {
    // The order of the three calls is free, and two out of three change nothing. No latch is reset
    // here, so the steps below run again on later frames.
    if (!(_x1 && _x2 && _x3)) return;
    dialogoObjetivo.setActive(true);
    engine().destroy(dialogoNo);
}

}  // namespace umbral
