/*
 * Sets the animator's "limpia" flag while the boy is inside the trigger and clears it when he
 * leaves.
 */
#include "world/MamaScript2.h"

#include "AnimationController.h"
#include "Describe.h"
#include "Engine.h"

namespace umbral {

ClassInfo MamaScript2::describe() {
    return Describe<MamaScript2>("MamaScript2").field("animator", &MamaScript2::animator).done();
}

void MamaScript2::onTriggerEnter(const Contact& other) {
    if (other.tag != "Player") return;
    // An empty animator reference makes the contact do nothing, here and on exit.
    if (auto* a = animator.get()) a->setBool("limpia", true);
}

void MamaScript2::onTriggerExit(const Contact& other) {
    if (other.tag != "Player") return;
    if (auto* a = animator.get()) a->setBool("limpia", false);
}

}  // namespace umbral
