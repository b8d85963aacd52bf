/*
 * Contacts tagged "Player" set the zone's flags on entry and clear them on exit; the class only
 * keeps this state and does not act on it.
 */
#include "encounters/AceleradorScript.h"

#include "Describe.h"

namespace umbral {

ClassInfo AceleradorScript::describe() {
    return Describe<AceleradorScript>("AceleradorScript")
        .field("A", &AceleradorScript::A)
        .field("Acelera", &AceleradorScript::Acelera)
        .field("M", &AceleradorScript::M)
        .field("MoverCamera", &AceleradorScript::MoverCamera)
        .done();
}

// A flag whose switch is off keeps its value.
void AceleradorScript::marcar(bool dentro) {
    if (A) Acelera = dentro;
    if (M) MoverCamera = dentro;
}

void AceleradorScript::onTriggerEnter(const Contact& other) {
    if (other.tag == "Player") marcar(true);
}

void AceleradorScript::onTriggerExit(const Contact& other) {
    if (other.tag == "Player") marcar(false);
}

}  // namespace umbral
