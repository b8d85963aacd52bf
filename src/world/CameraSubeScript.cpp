/*
 * Passes trigger entry and exit by the "Player" tag straight to the animator's "sube" flag. No
 * state is kept here, so the animator alone remembers whether the camera is raised.
 */
#include "world/CameraSubeScript.h"

#include "AnimationController.h"
#include "Describe.h"
#include "Engine.h"

namespace umbral {

ClassInfo CameraSubeScript::describe() {
    return Describe<CameraSubeScript>("CameraSubeScript").field("animator", &CameraSubeScript::animator).done();
}

void CameraSubeScript::onTriggerEnter(const Contact& other) {
    if (other.tag != "Player") return;
    if (auto* a = animator.get()) a->setBool("sube", true);
}

void CameraSubeScript::onTriggerExit(const Contact& other) {
    if (other.tag != "Player") return;
    if (auto* a = animator.get()) a->setBool("sube", false);
}

}  // namespace umbral
