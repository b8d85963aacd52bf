/*
 * Stay events keep switching the camera on, and leaving schedules the switch-off.
 */
#include "world/CameraCollider.h"

#include "Describe.h"
#include "Engine.h"

namespace umbral {

ClassInfo CameraCollider::describe() {
    return Describe<CameraCollider>("CameraCollider")
        .field("camera", &CameraCollider::camera)
        .method("PareCamera", &CameraCollider::PareCamera)
        .done();
}

void CameraCollider::onTriggerStay(const Contact& other) {
    if (other.tag == "Player") camera.setActive(true);
}

void CameraCollider::onTriggerExit(const Contact& other) {
    // Nothing here cancels this call, so after a return within 0.1 s it still fires, and the next
    // stay event switches the camera on again.
    if (other.tag == "Player") invoke("PareCamera", 0.1);
}

void CameraCollider::PareCamera() { camera.setActive(false); }

}  // namespace umbral
