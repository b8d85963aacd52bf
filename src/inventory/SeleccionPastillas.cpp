/*
 * Carries out the choices of a panel on objects wired in through the scene data. Both pill choices
 * destroy the panel, show their own item and share one dialogue, while the tap shows Agua instead.
 * No state is kept between calls, so the outcome lives entirely in which objects are active or
 * destroyed.
 */
#include "inventory/SeleccionPastillas.h"

#include "Describe.h"
#include "Engine.h"

namespace umbral {

ClassInfo SeleccionPastillas::describe() {
    return Describe<SeleccionPastillas>("SeleccionPastillas")
        .field("panelSelecciones", &SeleccionPastillas::panelSelecciones)
        .field("dialogo", &SeleccionPastillas::dialogo)
        .field("itemPastillaCorrecta", &SeleccionPastillas::itemPastillaCorrecta)
        .field("itemPastillaInorrecta", &SeleccionPastillas::itemPastillaInorrecta)
        .field("Agua", &SeleccionPastillas::Agua)
        .field("SegundoObjeto", &SeleccionPastillas::SegundoObjeto)
        .field("ObjetoAdd", &SeleccionPastillas::ObjetoAdd)
        .method("PastillaCorrecta", &SeleccionPastillas::PastillaCorrecta)
        .method("PastillaIncorrecta", &SeleccionPastillas::PastillaIncorrecta)
        .method("AbrirLlave", &SeleccionPastillas::AbrirLlave)
        .method("DejarloAsi", &SeleccionPastillas::DejarloAsi)
        .done();
}

void SeleccionPastillas::PastillaCorrecta() {
    engine().destroy(panelSelecciones);
    itemPastillaCorrecta.setActive(true);
    dialogo.setActive(true);
}

void SeleccionPastillas::PastillaIncorrecta() {
    engine().destroy(panelSelecciones);
    itemPastillaInorrecta.setActive(true);
    dialogo.setActive(true);
}

void SeleccionPastillas::AbrirLlave() {
    engine().destroy(panelSelecciones);
    Agua.setActive(true);
    // ObjetoAdd is only touched when SegundoObjeto is set, so a panel with the flag off can leave
    // that reference empty.
    if (SegundoObjeto) engine().destroy(ObjetoAdd);
}

// The only choice that can be offered again later.
void SeleccionPastillas::DejarloAsi() { panelSelecciones.setActive(false); }

}  // namespace umbral
