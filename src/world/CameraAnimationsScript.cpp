/*
 * The trigger events just set cameraShake, and onFrame copies it to the animator, so a change made
 * to the field by other code reaches the animation too.
 */
#include "world/CameraAnimationsScript.h"

#include "AnimationController.h"
#include "Describe.h"
#include "Engine.h"

namespace umbral {

ClassInfo CameraAnimationsScript::describe() {
    return Describe<CameraAnimationsScript>("CameraAnimationsScript")
        .field("cameraShake", &CameraAnimationsScript::cameraShake)
        .field("animator", &CameraAnimationsScript::animator)
        .done();
}

void CameraAnimationsScript::onFrame() {
    // False is written as well as true; that is what ends the shake after the exit.
    if (auto* a = animator.get()) a->setBool("shake2", cameraShake);
}

void CameraAnimationsScript::onTriggerEnter(const Contact& other) {
    if (other.tag == "Player") cameraShake = true;
}

void CameraAnimationsScript::onTriggerExit(const Contact& other) {
    if (other.tag == "Player") cameraShake = false;
}

}  // namespace umbral
