// A small choice panel: the right pill, the wrong pill, open the tap, or leave it for now.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class SeleccionPastillas : public Component {
public:
    static ClassInfo describe();

    ObjectRef panelSelecciones;
    ObjectRef dialogo;
    ObjectRef itemPastillaCorrecta;
    ObjectRef itemPastillaInorrecta;
    ObjectRef Agua;
    bool SegundoObjeto = false;
    ObjectRef ObjetoAdd;

    void PastillaCorrecta();
    void PastillaIncorrecta();
    void AbrirLlave();
    void DejarloAsi();
};

}  // namespace umbral
