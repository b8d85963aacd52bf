/*
 * Puts the scene into one of two states on start, chosen by Activador_: batting, with the throwing
 * switched on, or dialogue, with it switched off. It acts only once and then has its own object
 * destroyed after 1 s.
 */
#include "encounters/ActivadorBeisbol.h"

#include "Describe.h"
#include "Engine.h"
#include "encounters/LanzaBola.h"

namespace umbral {

ClassInfo ActivadorBeisbol::describe() {
    return Describe<ActivadorBeisbol>("ActivadorBeisbol")
        .field("Player", &ActivadorBeisbol::Player)
        .field("BotonHit", &ActivadorBeisbol::BotonHit)
        .field("Negro", &ActivadorBeisbol::Negro)
        .field("Bate", &ActivadorBeisbol::Bate)
        .field("PlayerBate", &ActivadorBeisbol::PlayerBate)
        .field("BotonPausa", &ActivadorBeisbol::BotonPausa)
        .field("Indicador", &ActivadorBeisbol::Indicador)
        .field("_LanzaBola", &ActivadorBeisbol::_LanzaBola)
        .field("Dialogo", &ActivadorBeisbol::Dialogo)
        .field("Activador_", &ActivadorBeisbol::Activador_)
        .method("PlayerBate_", &ActivadorBeisbol::PlayerBate_)
        .done();
}

void ActivadorBeisbol::onStart() {
    // May be null; the rest of the setup then still runs, and only the lanzar switch is skipped.
    auto* lanzador = _LanzaBola.get();
    if (Activador_) {
        Player.setActive(false);
        BotonHit.setActive(true);
        Indicador.setActive(true);
        Negro.setActive(true);
        Bate.setActive(false);
        PlayerBate.setActive(true);
        BotonPausa.setActive(false);
        if (lanzador) lanzador->lanzar = true;
    } else {
        // Dialogo is touched only in this branch and Bate only in the other, so each otherwise
        // keeps the state it had in the scene.
        Dialogo.setActive(true);
        BotonHit.setActive(false);
        Indicador.setActive(false);
        Negro.setActive(false);
        // Until this runs, Player and PlayerBate stay as they were.
        invoke("PlayerBate_", 0.5);
        BotonPausa.setActive(true);
        if (lanzador) lanzador->lanzar = false;
    }
    // The removal drops nothing that matters: "PlayerBate_" is due at 0.5 s, before it.
    engine().destroy(objectRef(), 1.0);
}

void ActivadorBeisbol::PlayerBate_() {
    Player.setActive(true);
    PlayerBate.setActive(false);
}

}  // namespace umbral
