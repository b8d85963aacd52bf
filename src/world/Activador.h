// Shows up to five objects, at start or after a delay ("Active").
// Objeto1 always takes part; Objeto2 to Objeto5 only when their flag is set.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class Activador : public Component {
public:
    static ClassInfo describe();

    bool porTiempo = false;  // act after `tiempo` seconds instead of at start
    float tiempo = 0.0f;
    ObjectRef Objeto1;
    bool boolObj_2 = false;
    ObjectRef Objeto2;
    bool boolObj_3 = false;
    ObjectRef Objeto3;
    bool boolObj_4 = false;
    ObjectRef Objeto4;
    bool boolObj_5 = false;
    ObjectRef Objeto5;

    void onStart() override;
    void Active();
};

}  // namespace umbral
