// The choice panel: each of its three buttons hides the panel and, when the option has a
// follow-up conversation, shows it and destroys the follow-ups of the other options.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class EleccionesScript : public Component {
public:
    static ClassInfo describe();

    ObjectRef Opcion;  // the panel with the choice buttons
    bool SigDialogo1 = false;
    ObjectRef SigDialogo_1;
    bool SigDialogo2 = false;
    ObjectRef SigDialogo_2;
    bool SigDialogo3 = false;
    ObjectRef SigDialogo_3;

    void Opcion_1();
    void Opcion_2();
    void Opcion_3();

private:
    void elegir(int opcion);
};

}  // namespace umbral
