/*
 * Switches the animator's "habla" flag on as the boy enters the trigger and off as he leaves.
 */
#include "world/IthanScript.h"

#include "AnimationController.h"
#include "Describe.h"
#include "Engine.h"

namespace umbral {

ClassInfo IthanScript::describe() {
    return Describe<IthanScript>("IthanScript").field("animator", &IthanScript::animator).done();
}

void IthanScript::onTriggerEnter(const Contact& other) {
    if (other.tag != "Player") return;
    if (auto* a = animator.get()) a->setBool("habla", true);
}

void IthanScript::onTriggerExit(const Contact& other) {
    // The same tag test as on entry, so only the boy's own leaving ends the talking.
    if (other.tag != "Player") return;
    if (auto* a = animator.get()) a->setBool("habla", false);
}

}  // namespace umbral
