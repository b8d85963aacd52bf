// The photo counter of a photo scene (object tagged "contador"). Photos and counting pick-ups
// add to `numeros`; once the set is complete it shows the combining dialogue, once.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class ContadorCuadros : public Component {
public:
    static ClassInfo describe();

    int numeros = 0;  // photos counted so far
    ObjectRef DialogoCombinarFotos;
    ObjectRef DialogoEd_2;

private:
    bool Poder = true;  // still watching; false once it has fired

public:
    bool sifra_3 = false;  // three photos complete the set

    [[nodiscard]] bool vigilando() const { return Poder; }

    void onFrame() override;
};

}  // namespace umbral
