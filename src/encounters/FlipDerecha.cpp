/*
 * Keeps one flag in step with the Player tag: entering the trigger sets it, leaving clears it, and
 * other tags change nothing.
 */
#include "encounters/FlipDerecha.h"

#include "Describe.h"

namespace umbral {

ClassInfo FlipDerecha::describe() {
    return Describe<FlipDerecha>("FlipDerecha").field("XDerecha", &FlipDerecha::XDerecha).done();
}

void FlipDerecha::onTriggerEnter(const Contact& other) {
    if (other.tag == "Player") XDerecha = true;
}

void FlipDerecha::onTriggerExit(const Contact& other) {
    if (other.tag == "Player") XDerecha = false;
}

}  // namespace umbral
