// The full-screen photo views (object tagged "ManagerFotos").
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class FotosManagerScript : public Component {
public:
    static ClassInfo describe();

    ObjectRef Foto1;
    ObjectRef Foto2;
    ObjectRef Foto3;
    ObjectRef Foto4;
    // Shown by Foto_Completa(); only the underscore tells the field from the method.
    ObjectRef FotoCompleta;

    void Foto_1();
    void Foto_2();
    void Foto_3();
    void Foto_4();
    void Foto_Completa();
    // Takes no argument because it closes every view, whichever was opened.
    void RemoveFoto();
};

}  // namespace umbral
