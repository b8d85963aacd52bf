// The take / leave choice of an item lying in the scene. Taking it switches on the object that
// carries its pick-up and removes the item from the scene.
#pragma once

#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"

namespace umbral {

class EleccionCojerItem : public Component {
public:
    static ClassInfo describe();

    ObjectRef panelOpciones;
    ObjectRef objetoActivador;  // carries the Pickup
    ObjectRef ItemInGame;
    bool DestroyObjetoOpcional = false;
    ObjectRef ObjetoDestroy;

    void CojerItem();
    void DejarItem();
};

}  // namespace umbral
