/*
 * Blocks the player's leftward movement on entry and permits it again on exit, by writing straight
 * into PlayerMove's flags. Contacts with another tag are ignored.
 */
#include "world/ParedesHizquierdas.h"

#include "Describe.h"
#include "SoundSource.h"
#include "world/PlayerMove.h"

namespace umbral {

ClassInfo ParedesHizquierdas::describe() {
    return Describe<ParedesHizquierdas>("ParedesHizquierdas")
        .field("playerMove", &ParedesHizquierdas::playerMove)
        .field("sonidoPasos", &ParedesHizquierdas::sonidoPasos)
        .field("sonidoPasosAgua", &ParedesHizquierdas::sonidoPasosAgua)
        .field("PasosAguaBool", &ParedesHizquierdas::PasosAguaBool)
        .done();
}

void ParedesHizquierdas::onTriggerEnter(const Contact& other) {
    if (other.tag != "Player") return;
    auto* p = playerMove.get();
    if (p) {
        // Clearing hizquierda makes the left movers return early, and clearing Izqbool makes
        // PlayerMove::onStep treat the button as released, which ends the walk animation. A right
        // button still held keeps working.
        p->hizquierda = false;
        p->Izqbool = false;
        if (auto* s = p->pasos.get()) s->Stop();
    }
    if (auto* s = sonidoPasos.get()) s->mute = true;
    if (PasosAguaBool) {
        if (auto* s = sonidoPasosAgua.get()) s->mute = true;
        if (p)
            if (auto* s = p->pasosAgua.get()) s->Stop();
    }
}

// Leaving does not give the button back: the boy stays still until left is pressed again.
void ParedesHizquierdas::onTriggerExit(const Contact& other) {
    if (other.tag != "Player") return;
    if (auto* s = sonidoPasos.get()) s->mute = false;
    // Unmutes under the same condition that muted on entry, so PasosAguaBool should not change
    // while the player is inside.
    if (PasosAguaBool)
        if (auto* s = sonidoPasosAgua.get()) s->mute = false;
    if (auto* p = playerMove.get()) p->hizquierda = true;
}

}  // namespace umbral
