/*
 * Adds points to the pending ending counters of the game state, which onStart looks up and the
 * three operations then share. An operation called before that lookup, or when it found nothing,
 * has no effect.
 */
#include "state/FinalesScript.h"

#include "Describe.h"
#include "Engine.h"
#include "state/VerificarScene.h"

namespace umbral {

ClassInfo FinalesScript::describe() {
    return Describe<FinalesScript>("FinalesScript")
        .field("AumentarEnStart", &FinalesScript::AumentarEnStart)
        .field("AuFinal_0", &FinalesScript::AuFinal_0)
        .field("AuFinal_1", &FinalesScript::AuFinal_1)
        .field("AuFinal_2", &FinalesScript::AuFinal_2)
        .method("AumentaFinal_0", &FinalesScript::AumentaFinal_0)
        .method("AumentaFinal_1", &FinalesScript::AumentaFinal_1)
        .method("AumentaFinal_2", &FinalesScript::AumentaFinal_2)
        .done();
}

void FinalesScript::onStart() {
    if (SceneObject* on = engine().findWithTag("On").get()) verificarScene = on->getRef<VerificarScene>();
    // Tested after the lookup, so the operations still work on an object that awards nothing at
    // start.
    if (!AumentarEnStart) return;
    // Independent flags: one start can give a point to several endings.
    if (AuFinal_0) AumentaFinal_0();
    if (AuFinal_1) AumentaFinal_1();
    if (AuFinal_2) AumentaFinal_2();
}

void FinalesScript::AumentaFinal_0() {
    if (auto* v = verificarScene.get()) ++v->final_0_;
}
void FinalesScript::AumentaFinal_1() {
    if (auto* v = verificarScene.get()) ++v->final_1_;
}
void FinalesScript::AumentaFinal_2() {
    if (auto* v = verificarScene.get()) ++v->final_2_;
}

}  // namespace umbral
