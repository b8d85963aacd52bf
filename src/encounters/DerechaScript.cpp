/*
 * Keeps MoverDerecha true from a "Player" entry until a "Player" exit. Nothing here moves the
 * boss; the flag is the zone's whole result.
 */
#include "encounters/DerechaScript.h"

#include "Describe.h"

namespace umbral {

ClassInfo DerechaScript::describe() {
    return Describe<DerechaScript>("DerechaScript").field("MoverDerecha", &DerechaScript::MoverDerecha).done();
}

void DerechaScript::onTriggerEnter(const Contact& other) {
    if (other.tag == "Player") MoverDerecha = true;
}

void DerechaScript::onTriggerExit(const Contact& other) {
    if (other.tag == "Player") MoverDerecha = false;
}

}  // namespace umbral
