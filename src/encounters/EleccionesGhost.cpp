/*
 * Fetches the game state once at start from the object tagged On. Both answer buttons then run the
 * same routine, which reveals the object for that answer, hides the question and stores the
 * choice.
 */
#include "encounters/EleccionesGhost.h"

#include "Describe.h"
#include "Engine.h"
#include "state/VerificarScene.h"

namespace umbral {

ClassInfo EleccionesGhost::describe() {
    return Describe<EleccionesGhost>("EleccionesGhost")
        .field("Obj_1", &EleccionesGhost::Obj_1)
        .field("Obj_2", &EleccionesGhost::Obj_2)
        .field("VerificarScene_", &EleccionesGhost::VerificarScene_)
        .method("BotonSi", &EleccionesGhost::BotonSi)
        .method("BotonNo", &EleccionesGhost::BotonNo)
        .done();
}

void EleccionesGhost::onStart() {
    if (SceneObject* on = engine().findWithTag("On").get()) VerificarScene_ = on->getRef<VerificarScene>();
}

void EleccionesGhost::elegir(const ObjectRef& mostrar, bool ghost) {
    mostrar.setActive(true);
    // Hidden before the state is checked, so the question closes even when the answer cannot be
    // stored.
    objectRef().setActive(false);
    if (auto* vs = VerificarScene_.get())
        vs->ghost_ON = ghost;
    else
        logLine(engine(), "EleccionesGhost on " + object().path() + ": no game state tagged On");
}

}  // namespace umbral
