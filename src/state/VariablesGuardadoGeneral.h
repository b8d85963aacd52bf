// A button that shows the first chapter's loader and removes two objects.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class VariablesGuardadoGeneral : public Component {
public:
    static ClassInfo describe();

    ObjectRef carga1;
    ObjectRef delete1;
    ObjectRef delete2;

    void CargaCapitulo1();
};

}  // namespace umbral
