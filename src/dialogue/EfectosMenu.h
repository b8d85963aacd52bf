// The menu's play button effect.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class EfectosMenu : public Component {
public:
    static ClassInfo describe();

    ObjectRef EfectoJugar;

    void JuagrBoton();
};

}  // namespace umbral
