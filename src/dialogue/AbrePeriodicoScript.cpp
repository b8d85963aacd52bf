/*
 * Hides one object at start and raises the bool OpenPeriodico on an animation controller; when the
 * controller's handle gives nothing, only the hiding is done.
 */
#include "dialogue/AbrePeriodicoScript.h"

#include "AnimationController.h"
#include "Describe.h"

namespace umbral {

ClassInfo AbrePeriodicoScript::describe() {
    return Describe<AbrePeriodicoScript>("AbrePeriodicoScript")
        .field("animatorMama", &AbrePeriodicoScript::animatorMama)
        .field("Periodico", &AbrePeriodicoScript::Periodico)
        .done();
}

void AbrePeriodicoScript::onStart() {
    Periodico.setActive(false);
    if (auto* a = animatorMama.get()) a->setBool("OpenPeriodico", true);
}

}  // namespace umbral
