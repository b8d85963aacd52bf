/*
 * Two delayed calls set up in onStart drive the eye: one turns on the idle animation, the other
 * sets On, which lets onFrame move it. Contact with the player then ends the sequence.
 */
#include "encounters/OjoScript.h"

#include "AnimationController.h"
#include "Describe.h"
#include "Engine.h"

namespace umbral {

ClassInfo OjoScript::describe() {
    return Describe<OjoScript>("OjoScript")
        .field("On", &OjoScript::On)
        .field("animator", &OjoScript::animator)
        .field("obj1", &OjoScript::obj1)
        .field("obj2", &OjoScript::obj2)
        .field("obj3", &OjoScript::obj3)
        .field("obj4", &OjoScript::obj4)
        .method("Funcion", &OjoScript::Funcion)
        .method("Funcion2", &OjoScript::Funcion2)
        .done();
}

void OjoScript::onStart() {
    // The queue order does not matter: Funcion2 comes first, at 2 s.
    invoke("Funcion", 3.0);
    invoke("Funcion2", 2.0);
}

void OjoScript::Funcion2() {
    if (auto* a = animator.get()) a->setBool("idle", true);
}

void OjoScript::onFrame() {
    if (!On) return;
    object().translate(0.8f * engine().time().delta(), 0.0f);
    if (auto* a = animator.get()) a->setBool("run", true);
}

void OjoScript::onTriggerEnter(const Contact& other) {
    if (other.tag != "Player") return;
    obj4.setActive(true);
    // The 0.03 s delay keeps these objects alive briefly after obj4 appears.
    engine().destroy(objectRef(), 0.03);
    engine().destroy(obj1, 0.03);
    engine().destroy(obj2, 0.03);
    engine().destroy(obj3, 0.03);
}

}  // namespace umbral
