// Makes up to three objects appear, each after its own delay from the start of the scene.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class SecuenciaActivacionScript : public Component {
public:
    static ClassInfo describe();

    bool ObjetoBool_1 = false;
    float Tiempo_1 = 0.0f;
    ObjectRef Objeto_1;
    bool ObjetoBool_2 = false;
    float Tiempo_2 = 0.0f;
    ObjectRef Objeto_2;
    bool ObjetoBool_3 = false;
    float Tiempo_3 = 0.0f;
    ObjectRef Objeto_3;

    void onStart() override;
    void ApareceObjeto_1();
    void ApareceObjeto_2();
    void ApareceObjeto_3();
};

}  // namespace umbral
