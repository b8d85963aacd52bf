// Three things to do before the objective conversation: while one is missing the scene shows
// dialogoNo; once all three are done, dialogoObjetivo replaces it.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class CosasFaltantes : public Component {
public:
    static ClassInfo describe();

    ObjectRef dialogoNo;        // shown while something is missing
    ObjectRef dialogoObjetivo;  // shown when all is done
    bool _x1 = false;
    bool _x2 = false;
    bool _x3 = false;

    void Objeto1();
    void Objeto2();
    void Objeto3();

    void onFrame() override;
};

}  // namespace umbral
