// The question of "Scena_Ghost": take the ghost along or not. The answer goes into the game
// state's ghost_ON and reaches the save file with the next save.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class VerificarScene;

class EleccionesGhost : public Component {
public:
    static ClassInfo describe();

    ObjectRef Obj_1;  // shown after "yes"
    ObjectRef Obj_2;  // shown after "no"

private:
    Ref<VerificarScene> VerificarScene_;

public:
    void onStart() override;

    void BotonSi() { elegir(Obj_1, true); }
    void BotonNo() { elegir(Obj_2, false); }

private:
    void elegir(const ObjectRef& mostrar, bool ghost);
};

}  // namespace umbral
