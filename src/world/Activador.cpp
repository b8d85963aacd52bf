/*
 * Switches a set of objects on once, either straight from onStart or through a named call delayed
 * by tiempo. Nothing here switches them off again.
 */
#include "world/Activador.h"

#include "Describe.h"
#include "Engine.h"

namespace umbral {

ClassInfo Activador::describe() {
    return Describe<Activador>("Activador")
        .field("porTiempo", &Activador::porTiempo)
        .field("tiempo", &Activador::tiempo)
        .field("Objeto1", &Activador::Objeto1)
        .field("boolObj_2", &Activador::boolObj_2)
        .field("Objeto2", &Activador::Objeto2)
        .field("boolObj_3", &Activador::boolObj_3)
        .field("Objeto3", &Activador::Objeto3)
        .field("boolObj_4", &Activador::boolObj_4)
        .field("Objeto4", &Activador::Objeto4)
        .field("boolObj_5", &Activador::boolObj_5)
        .field("Objeto5", &Activador::Objeto5)
        .method("Active", &Activador::Active)
        .done();
}

void Activador::onStart() {
    // With porTiempo set, even a tiempo of 0 goes through invoke rather than the direct call.
    if (porTiempo)
        invoke("Active", tiempo);
    else
        Active();
}

// The flags are read when this runs, so a change made to them during the delay still counts.
void Activador::Active() {
    Objeto1.setActive(true);
    if (boolObj_2) Objeto2.setActive(true);
    if (boolObj_3) Objeto3.setActive(true);
    if (boolObj_4) Objeto4.setActive(true);
    if (boolObj_5) Objeto5.setActive(true);
}

}  // namespace umbral
