/*
 * Watches the lives of three diamonds on each frame and switches the scene to its won state once
 * all three are spent. The readings come from DiamantesVida::ultimaVida, and a missing one ends
 * the frame before anything is dereferenced.
 */
#include "encounters/VidaDiamantesTotal.h"

#include "Collider.h"
#include "Describe.h"
#include "Engine.h"
#include "encounters/DiamantesVida.h"

namespace umbral {

ClassInfo VidaDiamantesTotal::describe() {
    return Describe<VidaDiamantesTotal>("VidaDiamantesTotal")
        .field("DiamantesVida_1", &VidaDiamantesTotal::DiamantesVida_1)
        .field("DiamantesVida_2", &VidaDiamantesTotal::DiamantesVida_2)
        .field("DiamantesVida_3", &VidaDiamantesTotal::DiamantesVida_3)
        .field("naveDestruida", &VidaDiamantesTotal::naveDestruida)
        .field("Laser1", &VidaDiamantesTotal::Laser1)
        .field("Laser2", &VidaDiamantesTotal::Laser2)
        .field("Fuego1", &VidaDiamantesTotal::Fuego1)
        .field("Fuego2", &VidaDiamantesTotal::Fuego2)
        .field("Generador", &VidaDiamantesTotal::Generador)
        .field("ButtonXall", &VidaDiamantesTotal::ButtonXall)
        .field("PistlaLaser", &VidaDiamantesTotal::PistlaLaser)
        .field("colliderNave", &VidaDiamantesTotal::colliderNave)
        .field("colliderPlayer", &VidaDiamantesTotal::colliderPlayer)
        .done();
}

void VidaDiamantesTotal::onFrame() {
    const auto v1 = DiamantesVida::ultimaVida(engine(), DiamantesVida_1);
    const auto v2 = DiamantesVida::ultimaVida(engine(), DiamantesVida_2);
    const auto v3 = DiamantesVida::ultimaVida(engine(), DiamantesVida_3);
    if (!v1 || !v2 || !v3) {
        // A diamond the scene never gave can never break: no victory, one line in the log.
        if (!avisado_) logLine(engine(), "VidaDiamantesTotal on " + object().path() + ": a diamond is missing");
        // Limits only the log line; the check itself is repeated on the next frame.
        avisado_ = true;
        return;
    }
    // Each diamond is read at its own index: 0 for the first, 1 for the second, 2 for the third.
    // One reading above zero is enough to wait.
    if ((*v1)[0] > 0 || (*v2)[1] > 0 || (*v3)[2] > 0) return;

    // Nothing latches the win, so these steps run again on later frames while the readings stay at
    // zero or below; a step added here must bear repeating.
    naveDestruida.setActive(true);
    ButtonXall.setActive(true);
    Laser1.setActive(false);
    Laser2.setActive(false);
    engine().destroy(Fuego1);
    engine().destroy(Fuego2);
    engine().destroy(Generador);
    engine().destroy(PistlaLaser);
    if (auto* c = colliderNave.get()) c->enabled = false;
    if (auto* c = colliderPlayer.get()) c->enabled = true;
}

}  // namespace umbral
