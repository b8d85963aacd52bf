/*
 * The three button handlers differ only in the number they pass to one shared routine, which uses
 * it to look up a flag and an object.
 */
#include "dialogue/EleccionesScript.h"

#include "Describe.h"
#include "Engine.h"

namespace umbral {

ClassInfo EleccionesScript::describe() {
    return Describe<EleccionesScript>("EleccionesScript")
        .field("Opcion", &EleccionesScript::Opcion)
        .field("SigDialogo1", &EleccionesScript::SigDialogo1)
        .field("SigDialogo_1", &EleccionesScript::SigDialogo_1)
        .field("SigDialogo2", &EleccionesScript::SigDialogo2)
        .field("SigDialogo_2", &EleccionesScript::SigDialogo_2)
        .field("SigDialogo3", &EleccionesScript::SigDialogo3)
        .field("SigDialogo_3", &EleccionesScript::SigDialogo_3)
        .method("Opcion_1", &EleccionesScript::Opcion_1)
        .method("Opcion_2", &EleccionesScript::Opcion_2)
        .method("Opcion_3", &EleccionesScript::Opcion_3)
        .done();
}

void EleccionesScript::Opcion_1() { elegir(1); }
void EleccionesScript::Opcion_2() { elegir(2); }
void EleccionesScript::Opcion_3() { elegir(3); }

// The number must be 1 to 3, as it indexes both arrays unchecked. Option 2 gives k = 1:
// SigDialogo_2 is shown, and SigDialogo_1 and SigDialogo_3 are destroyed if their flags are set.
void EleccionesScript::elegir(int opcion) {
    const bool tiene[3] = {SigDialogo1, SigDialogo2, SigDialogo3};
    const ObjectRef* sigue[3] = {&SigDialogo_1, &SigDialogo_2, &SigDialogo_3};
    Opcion.setActive(false);
    const int k = opcion - 1;
    // Returning here leaves the other options' follow-ups in the scene.
    if (!tiene[k]) return;
    sigue[k]->setActive(true);
    // The branches not taken are gone for the rest of the scene.
    for (int j = 0; j < 3; ++j)
        if (j != k && tiene[j]) engine().destroy(*sigue[j]);
}

}  // namespace umbral
