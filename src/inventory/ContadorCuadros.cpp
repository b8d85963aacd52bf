/*
 * Polls the count each frame; clearing Poder after firing keeps dialogues closed later from being
 * switched on again.
 */
#include "inventory/ContadorCuadros.h"

#include "Describe.h"

namespace umbral {

ClassInfo ContadorCuadros::describe() {
    return Describe<ContadorCuadros>("ContadorCuadros")
        .field("numeros", &ContadorCuadros::numeros)
        .field("DialogoCombinarFotos", &ContadorCuadros::DialogoCombinarFotos)
        .field("DialogoEd_2", &ContadorCuadros::DialogoEd_2)
        .field("sifra_3", &ContadorCuadros::sifra_3)
        .done();
}

void ContadorCuadros::onFrame() {
    if (!Poder) return;
    // Four photos are needed by default; with sifra_3 set, 3 already passes.
    if (numeros > 3 || (sifra_3 && numeros > 2)) {
        DialogoCombinarFotos.setActive(true);
        DialogoEd_2.setActive(true);
        Poder = false;
    }
}

}  // namespace umbral
