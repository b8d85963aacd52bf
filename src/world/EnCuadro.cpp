#include "world/EnCuadro.h"

#include "AnimationController.h"
#include "Collider.h"
#include "Engine.h"

namespace umbral {

void EnCuadro::onTriggerEnter(const Contact& other) {
    if (other.tag == "Player") EnElCuadro = true;
}

void EnCuadro::onTriggerExit(const Contact& other) {
    if (other.tag == "Player") EnElCuadro = false;
}

void EnCuadro::flash() {
    if (auto* a = animatorPlayer.get()) a->setBool("haciendo", true);
    Flahs.setActive(true);
    Xall.setActive(true);
    invoke("DesactiveFlahs", 2.42);
}

void EnCuadro::Encuadro1() {
    flash();
    FotoPickup.setActive(true);
    if (auto* c = collider.get()) c->enabled = false;
    // The switched-off area reports the boy's leaving only at the next physics step; until
    // then a second use of the camera would count this spot twice.
    EnElCuadro = false;
}

void EnCuadro::NoCuadro() {
    flash();
    DialogoNO.setActive(true);
}

void EnCuadro::DesactiveFlahs() {
    if (auto* a = animatorPlayer.get()) a->setBool("haciendo", false);
    Flahs.setActive(false);
    Xall.setActive(false);
}

}  // namespace umbral
