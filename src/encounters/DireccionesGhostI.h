// The zone on the ghost's left: the boy inside makes the ghost walk that way 0.2 s later, and
// his leaving stops it 0.2 s after he left.
#pragma once

#include "ClassInfo.h"
#include "Component.h"

namespace umbral {

class DireccionesGhostI : public Component {
public:
    static ClassInfo describe();

    bool MovIzquierda = false;

    void onTriggerStay(const Contact& other) override;
    void onTriggerExit(const Contact& other) override;

    // Delayed calls, by name.
    void OnMovIzquierda() { MovIzquierda = true; }
    void OffMovIzquierda() { MovIzquierda = false; }
};

}  // namespace umbral
