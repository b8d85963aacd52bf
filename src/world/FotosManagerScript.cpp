/*
 * Shows and hides the five full-screen photo views. Each Foto_ method switches on its own view,
 * and RemoveFoto switches them all off; which views are open is not recorded here.
 */
#include "world/FotosManagerScript.h"

#include "Describe.h"
#include "Engine.h"

namespace umbral {

ClassInfo FotosManagerScript::describe() {
    return Describe<FotosManagerScript>("FotosManagerScript")
        .field("Foto1", &FotosManagerScript::Foto1)
        .field("Foto2", &FotosManagerScript::Foto2)
        .field("Foto3", &FotosManagerScript::Foto3)
        .field("Foto4", &FotosManagerScript::Foto4)
        .field("FotoCompleta", &FotosManagerScript::FotoCompleta)
        .method("Foto_1", &FotosManagerScript::Foto_1)
        .method("Foto_2", &FotosManagerScript::Foto_2)
        .method("Foto_3", &FotosManagerScript::Foto_3)
        .method("Foto_4", &FotosManagerScript::Foto_4)
        .method("Foto_Completa", &FotosManagerScript::Foto_Completa)
        .method("RemoveFoto", &FotosManagerScript::RemoveFoto)
        .done();
}

// Showing one view does not hide another, so several can be up together until RemoveFoto is
// called.
void FotosManagerScript::Foto_1() { Foto1.setActive(true); }
void FotosManagerScript::Foto_2() { Foto2.setActive(true); }
void FotosManagerScript::Foto_3() { Foto3.setActive(true); }
void FotosManagerScript::Foto_4() { Foto4.setActive(true); }
void FotosManagerScript::Foto_Completa() { FotoCompleta.setActive(true); }

void FotosManagerScript::RemoveFoto() {
    // Loops over pointers to the members, so the references are not copied. A sixth view would
    // have to be added to this list, or it would stay on screen.
    for (const ObjectRef* view : {&Foto1, &Foto2, &Foto3, &Foto4, &FotoCompleta}) view->setActive(false);
}

}  // namespace umbral
