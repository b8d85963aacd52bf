/*
 * Looks up the game state on the object tagged On at start, then each frame turns one object off
 * once both chapter markers are set; nothing here turns it back on.
 */
#include "state/Scena14Copia.h"

#include "Describe.h"
#include "Engine.h"
#include "state/VerificarScene.h"

namespace umbral {

ClassInfo Scena14Copia::describe() {
    return Describe<Scena14Copia>("Scena14Copia").field("ObjetoDesactivar_1", &Scena14Copia::ObjetoDesactivar_1).done();
}

void Scena14Copia::onStart() {
    if (SceneObject* on = engine().findWithTag("On").get()) verificarScene = on->getRef<VerificarScene>();
}

void Scena14Copia::onFrame() {
    if (const VerificarScene* v = verificarScene.get(); v && v->scena_14_copia && v->scena_14y15)
        ObjetoDesactivar_1.setActive(false);
}

}  // namespace umbral
