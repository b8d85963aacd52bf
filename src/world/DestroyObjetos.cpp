/*
 * Ends the bicycle ride when the boy touches this trigger. onStart finds the rider, onTriggerEnter
 * stops him and starts a transition, and a delayed CargarScenaScuela loads the next scene.
 */
#include "world/DestroyObjetos.h"

#include "AnimationController.h"
#include "Describe.h"
#include "Engine.h"
#include "world/BicicletaMov.h"

namespace umbral {

ClassInfo DestroyObjetos::describe() {
    return Describe<DestroyObjetos>("DestroyObjetos")
        .field("animator", &DestroyObjetos::animator)
        .field("BotonesAnulasAll", &DestroyObjetos::BotonesAnulasAll)
        .field("largo", &DestroyObjetos::largo)
        .field("corto", &DestroyObjetos::corto)
        .field("nombreScena", &DestroyObjetos::nombreScena)
        .field("BicicletaMov_", &DestroyObjetos::BicicletaMov_)
        .method("CargarScenaScuela", &DestroyObjetos::CargarScenaScuela)
        .done();
}

void DestroyObjetos::onStart() {
    // An object tagged "Player" replaces any rider reference already held, even with an empty one
    // if it has no BicicletaMov. That is logged, and the trigger below still works without a
    // rider.
    if (SceneObject* p = engine().findWithTag("Player").get()) BicicletaMov_ = p->getRef<BicicletaMov>();
    if (!BicicletaMov_) logLine(engine(), "DestroyObjetos: no rider (BicicletaMov) on the object tagged \"Player\"");
}

void DestroyObjetos::onTriggerEnter(const Contact& other) {
    if (other.tag != "Player") return;
    BotonesAnulasAll.setActive(true);
    if (auto* rider = BicicletaMov_.get()) rider->mov = false;
    auto* a = animator.get();
    // The two flags are tested separately. A missing animator costs only the visual transition, as
    // the load is scheduled regardless; with neither flag set, no load is scheduled.
    if (largo) {
        if (a) a->setBool("fadeInverse", true);
        invoke("CargarScenaScuela", 4.0);
    }
    if (corto) {
        if (a) a->setBool("scena", true);
        invoke("CargarScenaScuela", 1.9);
    }
}

void DestroyObjetos::CargarScenaScuela() {
    // A finish line without a usable scene name leaves the boy standing at it rather than
    // failing the whole game on a load that cannot work.
    if (!Engine::isValidSceneName(nombreScena)) {
        // The rejected name goes into the log so that the scene data can be corrected.
        logLine(engine(), "DestroyObjetos: no valid scene name in nombreScena (\"" + nombreScena + "\")");
        return;
    }
    engine().loadScene(nombreScena);
}

}  // namespace umbral
