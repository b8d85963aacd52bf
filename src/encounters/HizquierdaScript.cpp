/*
 * Raises its flag when the Player tag enters the trigger and lowers it when that tag leaves; other
 * tags are ignored, and nothing else here writes it.
 */
#include "encounters/HizquierdaScript.h"

#include "Describe.h"

namespace umbral {

ClassInfo HizquierdaScript::describe() {
    return Describe<HizquierdaScript>("HizquierdaScript")
        .field("MoverHizquierda", &HizquierdaScript::MoverHizquierda)
        .done();
}

void HizquierdaScript::onTriggerEnter(const Contact& other) {
    if (other.tag == "Player") MoverHizquierda = true;
}

void HizquierdaScript::onTriggerExit(const Contact& other) {
    if (other.tag == "Player") MoverHizquierda = false;
}

}  // namespace umbral
