/*
 * Finds the game state through the object tagged "On" at start, so that the boy's first contact
 * can add to its worm death counter.
 */
#include "encounters/GusanoScript.h"

#include "Describe.h"
#include "Engine.h"
#include "state/VerificarScene.h"

namespace umbral {

ClassInfo GusanoScript::describe() {
    return Describe<GusanoScript>("GusanoScript")
        .field("muere", &GusanoScript::muere)
        .field("VerificarScene_", &GusanoScript::VerificarScene_)
        .loads("Scena_7")
        .done();
}

void GusanoScript::onStart() {
    if (SceneObject* on = engine().findWithTag("On").get()) VerificarScene_ = on->getRef<VerificarScene>();
}

void GusanoScript::onTriggerEnter(const Contact& other) {
    if (other.tag != "Player") return;
    engine().loadScene("Scena_7");
    // A repeated contact asks for the scene again but leaves the count alone.
    if (muere) return;
    muere = true;
    // Not saved here: the count reaches the file with the next save.
    if (auto* vs = VerificarScene_.get()) ++vs->numeroMuertesGusano;
}

}  // namespace umbral
