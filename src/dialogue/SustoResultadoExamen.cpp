/*
 * Accion makes the immediate changes and schedules two more steps: the corridor swap at 0.5 s,
 * then the end of the animator's "shock" at 2 s. Two of the objects are destroyed rather than
 * hidden, so the scene cannot be switched back.
 */
#include "dialogue/SustoResultadoExamen.h"

#include "AnimationController.h"
#include "Describe.h"
#include "Engine.h"

namespace umbral {

ClassInfo SustoResultadoExamen::describe() {
    using S = SustoResultadoExamen;
    return Describe<S>("SustoResultadoExamen")
        .field("cartaExtamen", &S::cartaExtamen)
        .field("pasilloSangre", &S::pasilloSangre)
        .field("pasilloNormal", &S::pasilloNormal)
        .field("efectoTelevisor", &S::efectoTelevisor)
        .field("animator", &S::animator)
        .field("sonds", &S::sonds)
        .field("sondsDelete", &S::sondsDelete)
        .method("Accion", &S::Accion)
        .method("OffAnimation", &S::OffAnimation)
        .method("ApareceObjetos", &S::ApareceObjetos)
        .done();
}

void SustoResultadoExamen::Accion() {
    engine().destroy(sondsDelete);
    efectoTelevisor.setActive(true);
    sonds.setActive(true);
    if (auto* a = animator.get()) a->setBool("shock", true);
    invoke("OffAnimation", 2.0);
    invoke("ApareceObjetos", 0.5);
}

// Without this step "shock" would stay true after the scare.
void SustoResultadoExamen::OffAnimation() {
    if (auto* a = animator.get()) a->setBool("shock", false);
}

// The bloody corridor is switched on before the normal one is destroyed, so the scene is not left
// without either.
void SustoResultadoExamen::ApareceObjetos() {
    pasilloSangre.setActive(true);
    cartaExtamen.setActive(false);
    engine().destroy(pasilloNormal);
}

}  // namespace umbral
