/*
 * Shows one object when the player leaves the trigger area and hides it for as long as senal is
 * set; nothing in this class clears that flag.
 */
#include "dialogue/BolsasOrdenAparecer.h"

#include "Describe.h"

namespace umbral {

ClassInfo BolsasOrdenAparecer::describe() {
    using S = BolsasOrdenAparecer;
    return Describe<S>("BolsasOrdenAparecer")
        .field("bolsa1", &S::bolsa1)
        .field("bolsa2", &S::bolsa2)
        .field("bolsa3", &S::bolsa3)
        .field("bolsa4", &S::bolsa4)
        .field("senal", &S::senal)
        .field("DialogosBolsas", &S::DialogosBolsas)
        .method("SeñalOn", &S::SeñalOn)
        .done();
}

void BolsasOrdenAparecer::SeñalOn() { senal = true; }

void BolsasOrdenAparecer::onFrame() {
    // Checked every frame, so an exit that shows the object after the signal is undone by the next
    // check.
    if (senal) DialogosBolsas.setActive(false);
}

void BolsasOrdenAparecer::onTriggerEnter(const Contact& other) {
    if (other.tag == "Player" && senal) DialogosBolsas.setActive(false);
}

void BolsasOrdenAparecer::onTriggerExit(const Contact& other) {
    if (other.tag == "Player") DialogosBolsas.setActive(true);
}

}  // namespace umbral
