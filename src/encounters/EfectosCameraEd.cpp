/*
 * Switches the camera shake and the screen effect on when the "boss" collider enters and off when
 * it leaves, both through efecto so that they change together.
 */
#include "encounters/EfectosCameraEd.h"

#include "AnimationController.h"
#include "Describe.h"

namespace umbral {

ClassInfo EfectosCameraEd::describe() {
    return Describe<EfectosCameraEd>("EfectosCameraEd")
        .field("animatorCamera", &EfectosCameraEd::animatorCamera)
        .field("EfectoPantalla", &EfectosCameraEd::EfectoPantalla)
        .done();
}

void EfectosCameraEd::efecto(bool on) {
    // Without an animator the shake is skipped, but the screen effect still switches.
    if (auto* a = animatorCamera.get()) a->setBool("shake2", on);
    EfectoPantalla.setActive(on);
}

void EfectosCameraEd::onTriggerEnter(const Contact& other) {
    if (other.tag == "boss") efecto(true);
}

void EfectosCameraEd::onTriggerExit(const Contact& other) {
    if (other.tag == "boss") efecto(false);
}

}  // namespace umbral
