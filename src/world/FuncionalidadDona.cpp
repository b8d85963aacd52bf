/*
 * Sets the animator's "ve" flag when the boy enters the trigger and clears it when he leaves.
 */
#include "world/FuncionalidadDona.h"

#include "AnimationController.h"
#include "Describe.h"
#include "Engine.h"

namespace umbral {

ClassInfo FuncionalidadDona::describe() {
    return Describe<FuncionalidadDona>("FuncionalidadDona")
        .field("animatorDona", &FuncionalidadDona::animatorDona)
        .done();
}

void FuncionalidadDona::onTriggerEnter(const Contact& other) {
    // Contacts with other tags are ignored here and on exit, so another object passing through
    // cannot change the figure's look.
    if (other.tag != "Player") return;
    if (auto* a = animatorDona.get()) a->setBool("ve", true);
}

void FuncionalidadDona::onTriggerExit(const Contact& other) {
    if (other.tag != "Player") return;
    if (auto* a = animatorDona.get()) a->setBool("ve", false);
}

}  // namespace umbral
