/*
 * Switches off one to five scene objects, either during start or once after a delay. onStart picks
 * the moment from porTiempo, and both paths end in Active.
 */
#include "world/Desactivador.h"

#include "Describe.h"
#include "Engine.h"

namespace umbral {

ClassInfo Desactivador::describe() {
    return Describe<Desactivador>("Desactivador")
        .field("porTiempo", &Desactivador::porTiempo)
        .field("tiempo", &Desactivador::tiempo)
        .field("Objeto1", &Desactivador::Objeto1)
        .field("boolObj_2", &Desactivador::boolObj_2)
        .field("Objeto2", &Desactivador::Objeto2)
        .field("boolObj_3", &Desactivador::boolObj_3)
        .field("Objeto3", &Desactivador::Objeto3)
        .field("boolObj_4", &Desactivador::boolObj_4)
        .field("Objeto4", &Desactivador::Objeto4)
        .field("boolObj_5", &Desactivador::boolObj_5)
        .field("Objeto5", &Desactivador::Objeto5)
        .method("Active", &Desactivador::Active)
        .done();
}

// With porTiempo set and tiempo at 3, the objects go off 3 s after start; without it tiempo is
// ignored.
void Desactivador::onStart() {
    if (porTiempo)
        invoke("Active", tiempo);
    else
        Active();
}

void Desactivador::Active() {
    // The first object has no flag and is switched off in every case; the other four each need
    // theirs.
    Objeto1.setActive(false);
    if (boolObj_2) Objeto2.setActive(false);
    if (boolObj_3) Objeto3.setActive(false);
    if (boolObj_4) Objeto4.setActive(false);
    if (boolObj_5) Objeto5.setActive(false);
}

}  // namespace umbral
