/*
 * Schedules one delayed call at start, by the name registered in describe(), which switches off
 * the object that carries this component.
 */
#include "world/AutoDesactive.h"

#include "Describe.h"
#include "Engine.h"

namespace umbral {

ClassInfo AutoDesactive::describe() {
    return Describe<AutoDesactive>("AutoDesactive")
        .field("Tiempo", &AutoDesactive::Tiempo)
        .method("Desactive", &AutoDesactive::Desactive)
        .done();
}

void AutoDesactive::onStart() { invoke("Desactive", Tiempo); }

void AutoDesactive::Desactive() { objectRef().setActive(false); }

}  // namespace umbral
