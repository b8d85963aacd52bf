// Two things needed before leaving (the food and the pill): the conversation on offer follows
// which of them are done.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class CosasParaIrseScript : public Component {
public:
    static ClassInfo describe();

    bool Cosa_1 = false;
    bool Cosa_2 = false;
    ObjectRef DialogoComienzo;       // the opening conversation
    ObjectRef DialogoObjetivo;       // both done
    ObjectRef DialogoFaltaComida;    // only thing 1 done: the food is missing
    ObjectRef DialogoFaltaPastilla;  // only thing 2 done: the pill is missing

    void CosaUnoTrue();
    void CosaDosTrue();

    void onFrame() override;
};

}  // namespace umbral
