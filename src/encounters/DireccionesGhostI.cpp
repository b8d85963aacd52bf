#include "encounters/DireccionesGhostI.h"

#include "Describe.h"

namespace umbral {

ClassInfo DireccionesGhostI::describe() {
    return Describe<DireccionesGhostI>("DireccionesGhostI")
        .field("MovIzquierda", &DireccionesGhostI::MovIzquierda)
        .method("OnMovIzquierda", &DireccionesGhostI::OnMovIzquierda)
        .method("OffMovIzquierda", &DireccionesGhostI::OffMovIzquierda)
        .done();
}

// Every step the boy stays: the delay holds from the first of these calls.
void DireccionesGhostI::onTriggerStay(const Contact& other) {
    if (other.tag == "Player") invoke("OnMovIzquierda", 0.2);
}

void DireccionesGhostI::onTriggerExit(const Contact& other) {
    if (other.tag == "Player") invoke("OffMovIzquierda", 0.2);
}

}  // namespace umbral
