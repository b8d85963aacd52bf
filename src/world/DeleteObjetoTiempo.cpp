/*
 * Hands its own object to the engine for delayed destruction at start, so a later change to tiempo
 * has no effect.
 */
#include "world/DeleteObjetoTiempo.h"

#include "Describe.h"
#include "Engine.h"

namespace umbral {

ClassInfo DeleteObjetoTiempo::describe() {
    return Describe<DeleteObjetoTiempo>("DeleteObjetoTiempo").field("tiempo", &DeleteObjetoTiempo::tiempo).done();
}

void DeleteObjetoTiempo::onStart() { engine().destroy(objectRef(), tiempo); }

}  // namespace umbral
