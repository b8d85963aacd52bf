/*
 * Blocks the player's rightward movement on entry and permits it again on exit, by writing
 * straight into PlayerMove's flags. Contacts with another tag are ignored.
 */
#include "world/ParedesDerechas.h"

#include "Describe.h"
#include "SoundSource.h"
#include "world/PlayerMove.h"

namespace umbral {

ClassInfo ParedesDerechas::describe() {
    return Describe<ParedesDerechas>("ParedesDerechas")
        .field("playerMove", &ParedesDerechas::playerMove)
        .field("sonidoPasos", &ParedesDerechas::sonidoPasos)
        .field("sonidoPasosAgua", &ParedesDerechas::sonidoPasosAgua)
        .field("PasosAguaBool", &ParedesDerechas::PasosAguaBool)
        .done();
}

void ParedesDerechas::onTriggerEnter(const Contact& other) {
    if (other.tag != "Player") return;
    auto* p = playerMove.get();
    if (p) {
        // Both flags matter: derecha refuses the movers, while clearing Derbool lets
        // PlayerMove::onStep reach the branch that drops the walk flag. With derecha alone he
        // would keep walking on the spot.
        p->derecha = false;
        p->Derbool = false;
        if (auto* s = p->pasos.get()) s->Stop();
    }
    if (auto* s = sonidoPasos.get()) s->mute = true;
    if (PasosAguaBool) {
        if (auto* s = sonidoPasosAgua.get()) s->mute = true;
        if (p)
            if (auto* s = p->pasosAgua.get()) s->Stop();
    }
}

// Leaving does not give the button back: the boy stays still until right is pressed again.
void ParedesDerechas::onTriggerExit(const Contact& other) {
    if (other.tag != "Player") return;
    if (auto* s = sonidoPasos.get()) s->mute = false;
    // PasosAguaBool must keep its value between entry and exit, or the water sound stays muted.
    if (PasosAguaBool)
        if (auto* s = sonidoPasosAgua.get()) s->mute = false;
    if (auto* p = playerMove.get()) p->derecha = true;
}

}  // namespace umbral
