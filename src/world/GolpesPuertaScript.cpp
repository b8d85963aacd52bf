/*
 * Rolls a number on a repeating timer and, on most results, shows the door picture until a delayed
 * call hides it.
 */
#include "world/GolpesPuertaScript.h"

#include "Describe.h"
#include "Engine.h"

namespace umbral {

ClassInfo GolpesPuertaScript::describe() {
    return Describe<GolpesPuertaScript>("GolpesPuertaScript")
        .field("Puerta", &GolpesPuertaScript::Puerta)
        .field("numero", &GolpesPuertaScript::numero)
        .method("TocToc", &GolpesPuertaScript::TocToc)
        .method("DesactivePuerta", &GolpesPuertaScript::DesactivePuerta)
        .done();
}

void GolpesPuertaScript::onStart() { invokeEvery("TocToc", 1.0, 4.0); }

void GolpesPuertaScript::TocToc() {
    // The upper bound is excluded, so 5 is never rolled.
    numero = engine().random().range(1, 5);
    if (numero >= 2) {
        Puerta.setActive(true);
        // Shorter than the 4 s between rolls: a picture shown at 1 s is hidden at 3 s, before the
        // roll at 5 s.
        invoke("DesactivePuerta", 2.0);
    }
}

void GolpesPuertaScript::DesactivePuerta() { Puerta.setActive(false); }

}  // namespace umbral
