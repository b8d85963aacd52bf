#include "encounters/DireccionesGhostD.h"

#include "Describe.h"

namespace umbral {

ClassInfo DireccionesGhostD::describe() {
    return Describe<DireccionesGhostD>("DireccionesGhostD")
        .field("MovDerecha", &DireccionesGhostD::MovDerecha)
        .method("OnMovDerecha", &DireccionesGhostD::OnMovDerecha)
        .method("OffMovDerecha", &DireccionesGhostD::OffMovDerecha)
        .done();
}

// Every step the boy stays: the delay holds from the first of these calls.
void DireccionesGhostD::onTriggerStay(const Contact& other) {
    if (other.tag == "Player") invoke("OnMovDerecha", 0.2);
}

void DireccionesGhostD::onTriggerExit(const Contact& other) {
    if (other.tag == "Player") invoke("OffMovDerecha", 0.2);
}

}  // namespace umbral
