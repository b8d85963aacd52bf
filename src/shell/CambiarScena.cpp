/*
 * Turns a button click into a scene change: the number stored in the scene data picks a scene
 * name, and the live loading screen does the fade and the load.
 */
#include "shell/CambiarScena.h"

#include "Describe.h"
#include "Engine.h"
#include "shell/PantallaDeCarga.h"

namespace umbral {

ClassInfo CambiarScena::describe() {
    return Describe<CambiarScena>("CambiarScena")
        .field("cargarEscena", &CambiarScena::cargarEscena)
        .method("Click", &CambiarScena::Click)
        .done();
}

void CambiarScena::Click() {
    const char* nombre = nullptr;
    switch (static_cast<Escenas>(cargarEscena)) {
        case Escenas::Escena1:
            nombre = "Escena1";
            break;
        case Escenas::Escena2:
            nombre = "Escena2";
            break;
    }
    if (!nombre) {
        // A number outside the choice is a scene-data mistake: say so and stay.
        logLine(engine(), "CambiarScena: cargarEscena " + std::to_string(cargarEscena) + " names no scene");
        return;
    }
    // Without a live loading screen the click does nothing, as no direct load is tried here.
    if (auto* pantalla = engine().instance<PantallaDeCarga>().get()) pantalla->CargarEscena(nombre);
}

}  // namespace umbral
