/*
 * Hides objeto when a "Player" contact enters the trigger and shows it again on exit; until the
 * first entry objeto keeps its existing state.
 */
#include "world/ActiveWallCamera.h"

#include "Describe.h"
#include "Engine.h"

namespace umbral {

ClassInfo ActiveWallCamera::describe() {
    return Describe<ActiveWallCamera>("ActiveWallCamera").field("objeto", &ActiveWallCamera::objeto).done();
}

void ActiveWallCamera::onTriggerEnter(const Contact& other) {
    if (other.tag == "Player") objeto.setActive(false);
}

void ActiveWallCamera::onTriggerExit(const Contact& other) {
    if (other.tag == "Player") objeto.setActive(true);
}

}  // namespace umbral
